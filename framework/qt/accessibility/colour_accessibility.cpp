#include "accessibility/colour_accessibility.h"

#include <QAccessible>
#include <QDialog>

#include "accessibility/announcer.h"
#include "accessibility/bridge_events.h"
#include "accessibility/button_accessible.h"
#include "accessibility/dialog_accessible.h"
#include "accessibility/edit_accessible.h"
#include "accessibility/picking_control_accessible.h"
#include "accessibility/swatch_accessible.h"
#include "dialog/colour_edit.h"
#include "dialog/hue_sat_field.h"
#include "dialog/lum_bar.h"
#include "dialog/spoken_button.h"
#include "dialog/swatch.h"
#include "dialog/swatch_grid.h"
#include "window/native_window.h"

namespace fw {

namespace {

// The toolkit owns what this returns, and deletes it with its object.
// NOLINTBEGIN(cppcoreguidelines-owning-memory): the toolkit owns them
QAccessibleInterface* colourAccessible(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (auto* swatch = dynamic_cast<Swatch*>(widget)) {
        return new SwatchAccessible(swatch);
    }
    if (auto* grid = dynamic_cast<SwatchGrid*>(widget)) {
        return new SwatchGridAccessible(grid);
    }
    if (auto* edit = dynamic_cast<ColourEdit*>(widget)) {
        return new ColourEditAccessible(edit);
    }
    if (auto* field = dynamic_cast<HueSatField*>(widget)) {
        return new HueSatAccessible(field);
    }
    if (auto* bar = dynamic_cast<LumBar*>(widget)) {
        return new LumBarAccessible(bar);
    }
    if (auto* button = dynamic_cast<SpokenButton*>(widget)) {
        return new SpokenButtonAccessible(button);
    }
    if (auto* announcer = dynamic_cast<Announcer*>(widget)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    if (auto* dialog = dynamic_cast<QDialog*>(widget)) {
        return new DialogAccessible(dialog);
    }
    // A top-level window of the layer: the toolkit would make it a filler, which screen readers
    // pass over when asked for the title or where the user is.
    if (auto* frame = dynamic_cast<FrameWidget*>(widget); frame != nullptr && frame->isWindow()) {
        return new QAccessibleWidget(frame, QAccessible::Window);
    }
    return nullptr;
}
// NOLINTEND(cppcoreguidelines-owning-memory)

}  // namespace

void installColourAccessibility()
{
    // The toolkit keeps one entry per factory, however often it is installed.
    QAccessible::installFactory(&colourAccessible);
    installBridgeEvents();
}

}  // namespace fw
