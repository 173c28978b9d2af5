#include <QCoreApplication>

#include "platform/son.h"
#include "sortieaudio.h"

bool SortieAudioPresente() { return platform::AudioOutputPresent(); }

void JouerSon(const SonPcm& son) {
    // The sound stops with the application rather than outliving its memory.
    static const bool arretPrevu = [] {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         &platform::StopSound);
        return true;
    }();
    (void)arretPrevu;
    platform::PlayWav(EcrireWav(son));
}
