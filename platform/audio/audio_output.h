#pragma once

#include "platform/audio/wave.h"

/// An engine is silent until one of these gives it somewhere to sound. That lasts until the engine ends.
namespace Platform {

/// Opens the system's sound device. When there is none it logs a warning and returns false, and the game runs on.
bool OpenAudioDevice();

/// Opens a device that makes no noise, and whose mix can be read instead.
bool OpenAudioLoopback();
/// The next `seconds` of the mix, in stereo. Throws unless the loopback device is open.
Wave ReadAudioLoopback(double seconds);

}  // namespace Platform
