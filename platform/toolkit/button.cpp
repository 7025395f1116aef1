/*
 * Joins Qt's clicked signal and direct calls of Click into one path that dispatches OnClick.
 */
#include "platform/toolkit/button.h"

#include "platform/toolkit/application.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

void TButton::Click() {
    if (OnClick && Application)
        Application->Dispatch(OnClick);
}
