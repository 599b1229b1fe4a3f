#include "picker/screen_picker.h"

#include <utility>

#include "platform/platform.h"

namespace fw {

void ScreenPicker::report(std::optional<COLORREF> colour, QString problem)
{
    m_problem = colour ? QString() : std::move(problem);
    if (colour) {
        if (picked) {
            picked(*colour);
        }
    } else if (cancelled) {
        cancelled();
    }
}

std::unique_ptr<ScreenPicker> makeScreenPicker(QWidget& dialog)
{
    return Platform::current().makeScreenPicker(dialog);
}

}  // namespace fw
