// The help window: a title and a plain text shown whole, beside the other windows.
#pragma once

#include <QWidget>
#include <filesystem>

namespace Ui {
class TfHelp;
}

class TfHelp : public QWidget {
    Q_OBJECT

  public:
    explicit TfHelp(QWidget* parent = nullptr);
    ~TfHelp() override;

    Ui::TfHelp* ui;

    // The text of a UTF-8 file, one display line per line of the file, whatever its line ends
    // (CR LF, LF or CR). Throws ErreurFichier when the file cannot be read.
    static QString LireTexte(const std::filesystem::path& fichier);

  public slots:
    void btCloseClick();
};

extern TfHelp* fHelp;
