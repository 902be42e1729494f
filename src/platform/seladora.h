#pragma once

#include <QString>

// Our own stand-in for the encryption library: for now only its version text.
QString versaoSeladora();
