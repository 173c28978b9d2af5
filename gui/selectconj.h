#pragma once

#include <QDialog>

namespace Ui {
class TfSelectConj;
}

class TfSelectConj : public QDialog {
    Q_OBJECT

public:
    explicit TfSelectConj(QWidget* parent = nullptr);
    ~TfSelectConj() override;

private:
    Ui::TfSelectConj* ui;
};

extern TfSelectConj* fSelectConj;
