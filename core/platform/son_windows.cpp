// Sound on Windows through the multimedia API's PlaySound, from memory.
#include "platform/windows_api.h"
// After windows.h.
#include <mmsystem.h>

#include <mutex>
#include <utility>

#include "platform/son.h"

namespace platform {

namespace {

// PlaySound reads the sound from memory while it plays: the bytes stay here until the next
// sound has stopped this one, or until the program ends, the sound being stopped first.
struct SonEnCours {
    std::string octets;
    ~SonEnCours() { ::PlaySoundW(nullptr, nullptr, 0); }
};

std::mutex verrou;
SonEnCours enCours;

}  // namespace

bool AudioOutputPresent() { return ::waveOutGetNumDevs() > 0; }

bool PlayWav(std::string wav) {
    // Played asynchronously, a sound is only read once PlaySound has returned: bytes that are
    // not a WAV file are refused here.
    if (wav.size() < 44 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0)
        return false;
    std::lock_guard garde(verrou);
    ::PlaySoundW(nullptr, nullptr, 0);
    enCours.octets = std::move(wav);
    return ::PlaySoundW(reinterpret_cast<LPCWSTR>(enCours.octets.data()), nullptr,
                        SND_MEMORY | SND_ASYNC | SND_NODEFAULT) != FALSE;
}

void StopSound() {
    std::lock_guard garde(verrou);
    ::PlaySoundW(nullptr, nullptr, 0);
    enCours.octets.clear();
}

}  // namespace platform
