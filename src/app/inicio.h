#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "app/configuracao.h"
#include "document/documento.h"

// Delays before the tick after the configuration step.
inline constexpr int kIntervaloComConfig = 5000;
inline constexpr int kIntervaloSemConfig = 1000;

// Start-up step 2: reads <dirConfig>/CONF.conf into `mmConfig` (its encoding into `codConfig`)
// and applies it. A short, unreadable or failing file is reported through interacao() and
// deleted; what was applied before the failing line stays. Without a file the main window keeps
// the system border. Returns the delay before the next start-up tick.
int etapaConfiguracao(const QString& dirConfig, Documento& doc, EstadoInicio& estado,
                      AlvoConfiguracao& alvo, QStringList& mmConfig, Codificacao& codConfig,
                      const QLocale& locale = QLocale());

// "Salvar" with "Salvar configurações como padrão": writes the lines to CONF.conf under the
// per-user root, creating the configuration folder when it is missing. An empty root throws
// Erro(kErroConfigSalvar); file errors throw Erro naming the file or folder. Returns the
// encoding actually written.
Codificacao salvarConfiguracao(const QString& raiz, const QStringList& linhas, Codificacao cod);
