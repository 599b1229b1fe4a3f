/*
 * Finds the handler for a window message in tables of entries and calls it. Each class's map links
 * to its base's map, so the search starts at the object's own class and moves up the chain, and a
 * derived entry wins over a base one.
 */
#include "fw/message_map.h"

namespace fw {

namespace {

bool matches(const MsgEntry& e, UINT message, UINT code, UINT id) noexcept
{
    if (e.message != message) {
        return false;
    }
    // Only WM_COMMAND entries also compare the notification code and the inclusive id range; for
    // other messages the code and id arguments are ignored.
    return message != WM_COMMAND || (e.code == code && e.idFirst <= id && id <= e.idLast);
}

}  // namespace

const MsgEntry* findEntry(const MsgMap* map, UINT message, UINT code, UINT id) noexcept
{
    for (; map != nullptr; map = map->base) {
        for (const MsgEntry* e = map->entries; e->form != FormEnd; ++e) {
            if (matches(*e, message, code, id)) {
                return e;
            }
        }
    }
    return nullptr;
}

}  // namespace fw

constinit const fw::MsgEntry CCmdTarget::messageEntries[] = {fw::endOfMap()};
constinit const fw::MsgMap CCmdTarget::messageMap =
    fw::messageMapOf<CCmdTarget>(CCmdTarget::messageEntries);

const fw::MsgMap* CCmdTarget::GetMessageMap() const
{
    return &messageMap;
}

bool CCmdTarget::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const fw::MsgEntry* entry =
        fw::findEntry(GetMessageMap(), message, HIWORD(wParam), LOWORD(wParam));
    if (entry == nullptr) {
        return false;
    }
    const LRESULT r = entry->handler(*this, wParam, lParam);
    // A caller that does not need the handler's result may pass null.
    if (result != nullptr) {
        *result = r;
    }
    return true;
}
