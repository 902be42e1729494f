/*
 * Returns QStandardPaths' writable generic data location for the current user, unchanged.
 */
#include "platform/raiz.h"

#include <QStandardPaths>

QString raizDadosUsuario() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
