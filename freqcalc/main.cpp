/*
 * Shows one Form1 window and runs Qt's event loop until it ends.
 */
#include "freqcalc/Form1.h"
#include "shared/AppIcon.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(SpirexIcon());
    Form1 form;
    form.show();
    return app.exec();
}
