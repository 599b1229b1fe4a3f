#include "field_validator.h"

#include <algorithm>

#include "fw/colour_text.h"

namespace fw {

FieldValidator::FieldValidator(int max, QObject* parent) : QValidator(parent), m_max(max)
{}

QValidator::State FieldValidator::validate(QString& input, int& /*pos*/) const
{
    if (colour::parseFieldValue(input.toStdString(), m_max)) {
        return Acceptable;
    }
    const bool digitsOrBlanks = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ') ||
               c == QLatin1Char('\t');
    });
    return digitsOrBlanks ? Intermediate : Invalid;
}

}  // namespace fw
