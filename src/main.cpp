/*
 * Entry point: passes the arguments to executarAplicacao and returns its result.
 */
#include "ui/aplicacao.h"

int main(int argc, char** argv) {
    return executarAplicacao(argc, argv);
}
