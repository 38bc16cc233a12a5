// The about box.
#pragma once

#include <QDialog>

class Tpresenta : public QDialog {
    Q_OBJECT
public:
    explicit Tpresenta(QWidget *parent = nullptr);
};

// The about box while it is shown, null otherwise.
extern Tpresenta *presenta;
