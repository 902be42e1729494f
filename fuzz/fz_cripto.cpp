// Reading an encrypted presentation: any lines are refused with Erro and left as they were,
// unless they are what the same password encrypted.
#include "document/erro.h"
#include "entrada.h"
#include "platform/seladora.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QStringList linhas =
        decodificarLinhas(QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho))).linhas;
    QStringList lidas = linhas;
    try {
        _Decript_BasicoM(QStringLiteral("senha do teste"), lidas);
        // Forging an authenticated message without the password does not happen by chance.
        EXIGIR(false);
    } catch (const Erro&) {
        EXIGIR(lidas == linhas);
    }
    return 0;
}
