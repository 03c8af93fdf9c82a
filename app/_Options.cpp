#include "app/_Options.h"

TfmOptions* fmOptions = nullptr;

TfmOptions::TfmOptions(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmOptions"));
    setWindowTitle(QStringLiteral("Options"));
}
