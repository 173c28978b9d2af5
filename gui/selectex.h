#pragma once

#include <QDialog>

namespace Ui {
class TfSelectEx;
}

class TfSelectEx : public QDialog {
    Q_OBJECT

public:
    explicit TfSelectEx(QWidget* parent = nullptr);
    ~TfSelectEx() override;

private:
    Ui::TfSelectEx* ui;
};

extern TfSelectEx* fSelectEx;
