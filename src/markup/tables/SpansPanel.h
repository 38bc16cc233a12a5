// The spans panel of the two cell dialogs: the rows and the columns a header or data cell
// spans, and the attributes they give. Each dialog adds its further cell fields to the panel's
// rows; a row has no cell fields, so its dialog hides the panel.
#pragma once

#include <QString>
#include <QWidget>

class QGridLayout;
class QLineEdit;

struct SpanFields {
    QString rows, cols;   // as typed
};

// " ROWSPAN=2 COLSPAN=3": each count trimmed, and written only when it holds more than blanks.
QString composeSpans(const SpanFields &f);

class SpansPanel : public QWidget {
    Q_OBJECT
public:
    explicit SpansPanel(QWidget *parent);

    QLineEdit *ERS = nullptr, *ECS = nullptr;

    // The panel's grid, where the dialog puts its further rows.
    QGridLayout *rows() const;
    SpanFields fields() const;
};
