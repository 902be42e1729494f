#include "platform/seladora.h"

namespace {
const QString kVersaoSeladora = QStringLiteral("1.0");
}

QString versaoSeladora() {
    return kVersaoSeladora;
}
