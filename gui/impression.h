// Printing and saving as PDF from the windows: the file and print dialogs, then the layout of
// the print library and the program's file writer.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QPagedPaintDevice;
class QWidget;

// Object names of the dialogs, for the tests.
inline constexpr const char* NomDialoguePdf = "dlgPdf";
inline constexpr const char* NomDialogueImpression = "dlgImprimer";

// Asks where to save a file, in the drill files' folder, proposing `nomPropose`, with the
// dialog's `filtre` and `suffixe` added to a bare name; nothing when the user cancels.
std::optional<std::filesystem::path> DemanderFichierAEcrire(QWidget* parent, const QString& titre,
                                                            const QString& nomPropose,
                                                            const QString& filtre,
                                                            const QString& suffixe,
                                                            const char* nomDialogue);

// Asks where to save a PDF, as above.
std::optional<std::filesystem::path> DemanderFichierPdf(QWidget* parent, const QString& titre,
                                                        const QString& nomPropose);

// Writes the PDF's bytes through the program's writer; a failure throws ErreurEcriture, which
// the window's error report shows.
void EcrirePdf(const std::filesystem::path& fichier, const std::string& octets);

// Shows the system's print dialog, on the paper of the locale; when the user accepts, draws the
// document on the printer chosen. Returns whether it printed.
bool Imprimer(QWidget* parent, const QString& titre,
              const std::function<void(QPagedPaintDevice&)>& dessiner);
