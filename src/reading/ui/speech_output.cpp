#include "reading/ui/speech_output.h"

namespace qinghe::ui {

SpeechOutput::~SpeechOutput() = default;

}  // namespace qinghe::ui
