#pragma once

#include <QWidget>

namespace Ui {
class TfConj;
}

class TfConj : public QWidget {
    Q_OBJECT

public:
    explicit TfConj(QWidget* parent = nullptr);
    ~TfConj() override;

private:
    Ui::TfConj* ui;
};

extern TfConj* fConj;
