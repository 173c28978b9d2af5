#pragma once

#include <QWidget>

namespace Ui {
class TfHelp;
}

class TfHelp : public QWidget {
    Q_OBJECT

public:
    explicit TfHelp(QWidget* parent = nullptr);
    ~TfHelp() override;

private:
    Ui::TfHelp* ui;
};

extern TfHelp* fHelp;
