// Takes the README's screenshot: the main window recoloured, with the dialog open in its full
// form beside it, on a private desktop like the end-to-end tests'.
//
//     e2e-screenshot [output.png]
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "xt/app_driver.h"
#include "xt/display.h"
#include "xt/main_window.h"
#include "xt/session.h"

namespace {

using namespace std::chrono_literals;

constexpr xt::Rgb chosen = 0x3A6EA5;
constexpr xt::Rgb desktop = 0xD5DAE0;
constexpr int margin = 16;
constexpr int gap = 20;
// Pixels of the chosen colour in the dialog: the preview's half and a custom swatch.
constexpr int previewAndSwatch = 47 * 42 + 16 * 12;

void require(bool condition, const std::string& what)
{
    if (!condition) {
        throw xt::Error(what);
    }
}

// Keeps the pixels inside `keep` (root coordinates) and paints the rest the desktop's colour:
// the server's own root is black.
xt::Image onDesktop(const xt::Image& image, xt::Point origin, const std::vector<xt::Rect>& keep)
{
    std::vector<xt::Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const xt::Point p{origin.x + x, origin.y + y};
            const bool kept = std::any_of(keep.begin(), keep.end(),
                                          [&](const xt::Rect& r) { return r.contains(p); });
            pixels.push_back(kept ? image.pixel(x, y) : desktop);
        }
    }
    return {image.width(), image.height(), std::move(pixels)};
}

void run(const std::filesystem::path& output)
{
    const xt::Session session;
    const xt::Display display(session.displayName());
    xt::Process app = session.start(COLOUR_DIALOG_EXE);
    const xt::WindowId main = display.findClient(xt::main_window::caption);
    const xt::AppDriver driver(display, main);
    driver.waitShown();
    driver.accept(chosen);

    // Again, with the colour typed and kept as a custom one, so that every part shows it.
    const xt::WindowId dialog = driver.openDialog();
    driver.expand(dialog);
    driver.typeColour(chosen);
    display.pressKey("Tab");
    driver.addToCustom(dialog, chosen);

    const xt::Rect mainFrame = display.frameRect(main);
    const xt::Rect client = display.clientRect(dialog);
    const xt::Point to{mainFrame.right() + gap, mainFrame.y};
    display.moveResize(dialog, to.x, to.y, client.width, client.height);
    require(display.waitUntil([&] { return display.frameRect(dialog).topLeft() == to; }),
            "the dialog was not moved");
    // The new half of the preview and the first custom swatch show the colour once the dialog
    // has dealt with the keys.
    const auto shownInDialog = [&] {
        const xt::Rect c = display.clientRect(dialog);
        const xt::Image image = display.grab(c);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixel(x, y) == chosen ? 1 : 0;
            }
        }
        return count;
    };
    require(display.waitUntil([&] { return shownInDialog() >= previewAndSwatch; }),
            "the dialog does not show the colour: " + std::to_string(shownInDialog()) + " pixels");

    const xt::Rect dialogFrame = display.frameRect(dialog);
    const xt::Rect area = xt::Rect::fromEdges(
        mainFrame.x - margin, mainFrame.y - margin, dialogFrame.right() + margin,
        std::max(mainFrame.bottom(), dialogFrame.bottom()) + margin);
    const xt::Image shot = onDesktop(display.grab(area), area.topLeft(), {mainFrame, dialogFrame});

    const std::filesystem::path ppm = std::filesystem::temp_directory_path() /
                                      ("e2e-screenshot-" + std::to_string(getpid()) + ".ppm");
    shot.savePpm(ppm);
    // ImageMagick writes the PNG, which keeps a PNG encoder out of the project.
    xt::Process convert("convert", {ppm.string(), output.string()}, xt::currentEnvironment());
    const auto status = convert.waitExit(30s);
    std::filesystem::remove(ppm);
    require(status == xt::exited(0), "convert failed: " + convert.err());

    display.pressKey("Escape");
    display.requestClose(main);
    static_cast<void>(app.waitExit(5s));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path output = argc > 1 ? argv[1] : SCREENSHOT_PNG;
    try {
        run(output);
    } catch (const std::exception& e) {
        std::cerr << "e2e-screenshot: " << e.what() << "\n";
        return 1;
    }
    std::cout << output.string() << "\n";
    return 0;
}
