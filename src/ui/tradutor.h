/*
 * Declares the translator window. Its pointers stay null until the constructor builds the widgets,
 * which Qt then owns through parenting, and the window can be neither copied nor moved.
 */
#pragma once

#include <QWidget>

class QMenuBar;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;

// The translator window: a form without behaviour.
class TfrmTradutor : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfrmTradutor)

public:
    explicit TfrmTradutor(QWidget* parent = nullptr);

    QMenuBar* barraCatalogo = nullptr;
    QTabWidget* abasTraducao = nullptr;
    QWidget* abaTradPrinc = nullptr;
    QWidget* abaTradConfig = nullptr;
    QWidget* abaTradSobre = nullptr;
    QWidget* abaTradRest = nullptr;
    QPlainTextEdit* mmTraducao = nullptr;
    QTableWidget* StringGrid1 = nullptr;
};
