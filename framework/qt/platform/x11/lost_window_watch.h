// Another X client can destroy a window of the program (xdotool windowclose does, and so can a
// crashed or hostile client), and the toolkit carries on as if it were there.
#pragma once

#include <cstdint>
#include <vector>

#include <QAbstractNativeEventFilter>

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
    std::vector<std::uint32_t> m_lost;
};

}  // namespace fw
