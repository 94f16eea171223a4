#include "AnswerText.h"

namespace calc
{

void AnswerText::flush()
{
    out_.append(buffer_, at_);
    at_ = buffer_;
}

} // namespace calc
