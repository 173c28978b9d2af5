// The help window: a title and a plain text shown whole, beside the other windows.
#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>

namespace Ui {
class TfHelp;
}

class TfHelp : public QWidget {
    Q_OBJECT

  public:
    explicit TfHelp(QWidget* parent = nullptr);
    ~TfHelp() override;

    // Sets the title, empties the text, loads the file and shows the window in front. When the
    // file cannot be read, ErreurFichier is thrown with the title already set and the text
    // empty, and the window stays as it was, shown or hidden.
    void Afficher(const QString& titre, const std::filesystem::path& fichier);

    // The text of a UTF-8 file, one display line per line of the file, whatever its line ends
    // (CR LF, LF or CR). Throws ErreurFichier when the file cannot be read.
    static QString LireTexte(const std::filesystem::path& fichier);

  protected:
    // A new language: the form's texts in it, the title of the text shown kept.
    void changeEvent(QEvent* e) override;

  private:
    void btCloseClick();

    std::unique_ptr<Ui::TfHelp> ui;
};
