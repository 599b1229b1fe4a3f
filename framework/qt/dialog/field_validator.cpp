#include "dialog/field_validator.h"

#include "fw/colour_text.h"

namespace fw {

FieldValidator::FieldValidator(int max, QObject* parent) : QValidator(parent), m_max(max)
{}

QValidator::State FieldValidator::validate(QString& input, int& /*pos*/) const
{
    if (colour::parseFieldValue(input.toStdString(), m_max)) {
        return Acceptable;
    }
    return colour::isPendingFieldText(input.toStdString()) ? Intermediate : Invalid;
}

}  // namespace fw
