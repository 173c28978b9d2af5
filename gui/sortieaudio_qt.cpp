#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <memory>

#include "sortieaudio.h"

namespace {

// Plays one sound at a time on the default output; a new sound stops the one playing.
class LecteurSon : public QObject {
  public:
    using QObject::QObject;

    void Jouer(const SonPcm& son) {
        Arreter();
        QAudioFormat format;
        format.setSampleRate(static_cast<int>(son.frequence));
        format.setChannelCount(son.canaux);
        format.setSampleFormat(son.bitsParEchantillon == 8 ? QAudioFormat::UInt8
                                                           : QAudioFormat::Int16);
        donnees_ = QByteArray(son.echantillons.data(), qsizetype(son.echantillons.size()));
        tampon_ = std::make_unique<QBuffer>(&donnees_);
        tampon_->open(QIODevice::ReadOnly);
        sortie_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        sortie_->start(tampon_.get());
    }

  private:
    void Arreter() {
        if (sortie_) sortie_->stop();
        sortie_.reset();
        tampon_.reset();
    }

    QByteArray donnees_;
    std::unique_ptr<QBuffer> tampon_;
    std::unique_ptr<QAudioSink> sortie_;
};

LecteurSon& Lecteur() {
    // Owned by the application, so that it goes before the audio system does.
    static LecteurSon* lecteur = new LecteurSon(QCoreApplication::instance());
    return *lecteur;
}

}  // namespace

bool SortieAudioPresente() { return !QMediaDevices::audioOutputs().isEmpty(); }

void JouerSon(const SonPcm& son) { Lecteur().Jouer(son); }
