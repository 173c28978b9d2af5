#pragma once

#include <QDialog>

namespace Ui {
class TfUnknown;
}

class TfUnknown : public QDialog {
    Q_OBJECT

public:
    explicit TfUnknown(QWidget* parent = nullptr);
    ~TfUnknown() override;

private:
    Ui::TfUnknown* ui;
};

extern TfUnknown* fUnknown;
