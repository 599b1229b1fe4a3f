#pragma once

#include <QValidator>

namespace fw {

// A field takes what the model's parser takes: keys and pastes that cannot become a number are
// refused as they come; what is not one yet (nothing, blanks, a fraction) waits until editing
// ends, and is refused then.
class FieldValidator final : public QValidator
{
public:
    FieldValidator(int max, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    int m_max;
};

}  // namespace fw
