// Sound through the system's own player, where the windows have no audio library of their own
// (Windows). Declared for every system, defined in son_windows.cpp only.
#pragma once

#include <string>

namespace platform {

// Whether the system has a device to play sound on.
bool AudioOutputPresent();

// Starts playing the bytes of a WAV file on the default output and returns at once; a sound
// still playing is stopped first. False when the bytes are no WAV file or the system refused
// them.
bool PlayWav(std::string wav);

// Stops the sound playing, if any, before the program ends.
void StopSound();

}  // namespace platform
