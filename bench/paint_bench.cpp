// The class layer's hot paths in-process: finding a message's handler in a table shaped like
// the main window's, and the main window's paint into an off-screen surface of growing size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "fw/dc.h"
#include "fw/message_map.h"
#include "fw/wnd.h"
#include "window/native_window.h"

namespace {

constexpr UINT idColourButton = 1000;

// The main window's table: the button's command and the paint, on top of the frame's,
// the window's and the command target's tables.
class Frame : public CFrameWnd
{
public:
    void OnColour() { benchmark::DoNotOptimize(++m_commands); }
    void OnPaint() { benchmark::DoNotOptimize(++m_paints); }

    [[nodiscard]] static const fw::MsgMap* table() { return &messageMap; }

protected:
    [[nodiscard]] const fw::MsgMap* GetMessageMap() const override { return &messageMap; }

private:
    static const fw::MsgMap messageMap;
    static const fw::MsgEntry messageEntries[];
    int m_commands = 0;
    int m_paints = 0;
};

constinit const fw::MsgEntry Frame::messageEntries[] = {
    fw::onCommand<BN_CLICKED, idColourButton, &Frame::OnColour>(),
    fw::onPaint<&Frame::OnPaint>(),
    fw::endOfMap(),
};
constinit const fw::MsgMap Frame::messageMap{&CFrameWnd::messageMap, Frame::messageEntries};

struct Message
{
    UINT message;
    WPARAM wParam;
};

// A hit in the window's own table, its second entry, and a miss that searches every base.
constexpr Message command{WM_COMMAND, MAKEWPARAM(idColourButton, BN_CLICKED)};
constexpr Message paint{WM_PAINT, 0};
constexpr Message miss{WM_SIZE, 0};

void findEntry(benchmark::State& state, Message m)
{
    const fw::MsgMap* table = Frame::table();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own variable
        benchmark::DoNotOptimize(table);
        benchmark::DoNotOptimize(
            fw::findEntry(table, m.message, HIWORD(m.wParam), LOWORD(m.wParam)));
    }
}
BENCHMARK_CAPTURE(findEntry, command_hit, command);
BENCHMARK_CAPTURE(findEntry, paint_hit, paint);
BENCHMARK_CAPTURE(findEntry, miss_through_bases, miss);

void onWndMsg(benchmark::State& state, Message m)
{
    Frame frame;
    CCmdTarget& target = frame;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own variable
        LRESULT result = 0;
        benchmark::DoNotOptimize(target.OnWndMsg(m.message, m.wParam, 0, &result));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(onWndMsg, command_hit, command);
BENCHMARK_CAPTURE(onWndMsg, paint_hit, paint);
BENCHMARK_CAPTURE(onWndMsg, miss_through_bases, miss);

// The main window's paint: a painter on the surface, the layer's paint surface and device
// context around it, and the client area filled; the colour changes every time as it would
// after each accepted dialog.
void paintClientArea(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);  // the first touch of fresh pages is not the paint's cost
    const CRect client(0, 0, width, height);
    COLORREF colour = RGB(255, 255, 255);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own variable
        QPainter painter(&image);
        fw::PaintSurface surface(painter, image.rect());
        CDC dc(&surface);
        dc.FillSolidRect(&client, colour);
        colour ^= 0x00FFFFFFU;
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    const auto pixels = static_cast<std::int64_t>(width) * height;
    state.SetItemsProcessed(state.iterations() * pixels);
    state.SetBytesProcessed(state.iterations() * pixels * 4);
}
BENCHMARK(paintClientArea)
    ->ArgNames({"w", "h"})
    ->Args({385, 175})
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // No window is shown; the toolkit only has to be there, as it is for a real paint.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    const QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
