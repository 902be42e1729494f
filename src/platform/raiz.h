#pragma once

#include <QString>

// The per-user data root (XDG data home). Empty when it cannot be found.
QString raizDadosUsuario();
