// The audio output of the windows: Qt Multimedia's, or on Windows the system's own player.
#pragma once

#include "speech/wav.h"

// Whether there is an audio output to play on.
bool SortieAudioPresente();

// Plays the sound on the default output without waiting; a new sound stops the one playing.
void JouerSon(const SonPcm& son);
