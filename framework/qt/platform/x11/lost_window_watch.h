// Another X client can destroy or unmap a window of the program (xdotool windowclose does, and so
// can a crashed or hostile client), and the toolkit carries on as if it were there.
#pragma once

#include <cstdint>
#include <vector>

#include <QAbstractNativeEventFilter>

class QWidget;
struct xcb_connection_t;

namespace fw {

class LostWindowWatch final : public QAbstractNativeEventFilter
{
public:
    LostWindowWatch() = default;
    LostWindowWatch(const LostWindowWatch&) = delete;
    LostWindowWatch& operator=(const LostWindowWatch&) = delete;
    LostWindowWatch(LostWindowWatch&&) = delete;
    LostWindowWatch& operator=(LostWindowWatch&&) = delete;
    ~LostWindowWatch() override = default;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    [[nodiscard]] static QWidget* topLevel(std::uint32_t window);
    [[nodiscard]] static xcb_connection_t* connection();
    [[nodiscard]] std::uint32_t wmStateAtom();
    void watchWithdrawal(QWidget& widget);

    std::vector<std::uint32_t> m_lost;
    std::uint32_t m_wmState = 0;  // XCB_ATOM_NONE until asked
};

}  // namespace fw
