// Speech in the windows: a text spoken by the espeak-ng synthesizer and played on the default
// audio output, at the speed chosen in the Options menu. Without the synthesizer or an audio
// output, the speaking controls are disabled and say why.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "speech/synthese.h"

class QMenu;
class QWidget;

struct DisponibiliteParole {
    bool synthetiseur = false;  // espeak-ng found on PATH
    bool sortieAudio = false;   // an audio output device
};

// What the system offers now (espeak-ng is looked up once), or what a test imposed.
DisponibiliteParole DisponibiliteActuelle();
// For the tests: the availability reported instead of the system's; nullopt gives it back.
void ImposerDisponibilite(std::optional<DisponibiliteParole> imposee);

// espeak-ng as found on PATH, looked up once; nullopt when it is not installed.
const std::optional<Synthetiseur>& SynthetiseurInstalle();

// Why the speaking controls are disabled, for their tooltip; empty when they can speak.
QString RaisonSansParole(const DisponibiliteParole& disponibilite);

// The speed chosen in the Options menu, kept in the user's settings.
Debit DebitChoisi();
void ChoisirDebit(Debit debit);

// Speaks `texte` at the chosen speed. A synthesis that fails is told in a message box over
// `parent`.
void Dire(QWidget* parent, const std::string& texte);
// For the tests: what Dire is asked to speak goes to `ecoute` instead of the synthesizer and
// the audio output; an empty function gives them back.
void EcouterParole(std::function<void(const std::string& texte, Debit debit)> ecoute);

// The Options submenu of the speed of speech, "Normal" and "Lent", translated with the windows.
QMenu* CreerMenuDebitParole(QWidget* parent);
