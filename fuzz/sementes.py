#!/usr/bin/env python3
"""Writes the first inputs of each fuzz target into corpus/<target>/ (seed-*).

The fuzzers grow the corpus from these; the grown corpus is minimised and kept beside them."""
import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
SEP = "//" + "-" * 85

ROTEIRO = ["Relatório anual", "Ana Souza, Rui Lima", SEP,
           "$CAPA", "..\\IMG\\CAPA.png", "Capa do relatório", "!(FDT)",
           "$TRANSP1", "1", "Introdução", "*.*", "*.*", "Primeira linha", "Segunda", "!(FDT)",
           "// comentário", "$TRANSP2", "// tipo", "3", "Gráfico", "..\\IMG\\TRANSP2.jpg",
           "Vendas", "*.*", "!(FDT)",
           "$TRANSP3", "7", "*.*", "*.*", "*.*", "*.*", "!(FDT)"]
ESTILO = [SEP, "$TRANSP", "TLBD", "!TLTT", "TLFT", "COR:-16777216", "!(FDD)", SEP,
          "$FNT", "TAM:20,5", "COR:-1", "!(FDD)", SEP,
          "$OPO", "!TLDT", "TLLG", "TLFN", "!(FDD)", SEP, ""]
CONFIG = ["TLEDT", "!TLATC", "16", "TLMSTR", "TLMSLG", "!TLMSDT", "3", "-29696", "TLSVSA",
          "!TLSVAT", "5", "25", "TLSVAD", "Equipe", "0"]


def texto(linhas, cod="utf-8-sig"):
    return "\r\n".join(linhas).encode(cod) + b"\r\n"


def gravar(alvo, nome, dados):
    pasta = os.path.join(AQUI, "corpus", alvo)
    os.makedirs(pasta, exist_ok=True)
    with open(os.path.join(pasta, "seed-" + nome), "wb") as f:
        f.write(dados)


def main():
    gravar("texto", "utf8bom", texto(ROTEIRO))
    gravar("texto", "cp1252", texto(ROTEIRO, "cp1252"))
    gravar("texto", "utf16le", b"\xff\xfe" + "\r\n".join(ROTEIRO).encode("utf-16-le"))
    gravar("texto", "utf16be", b"\xfe\xff" + "\n".join(ROTEIRO).encode("utf-16-be"))
    gravar("texto", "misto", b"a\rb\nc\r\nd\xe9\x00\xc3")
    gravar("roteiro", "exemplo", b"\x04" + texto(ROTEIRO))
    gravar("roteiro", "semfim", b"\x02" + texto(ROTEIRO[:12]))
    gravar("reconstrucao", "exemplo", texto(ROTEIRO))
    gravar("reconstrucao", "tipos", texto(["$TRANSP1", "9", "$TRANSP1", "//x", "2", "$TRANSP2"]))
    gravar("operacoes", "modelo", bytes([1]) + bytes(range(256)))
    gravar("operacoes", "roteiro", bytes([0, 200]) + texto(ROTEIRO)[:200] + bytes(range(0, 256, 3)))
    gravar("estilo", "modelo", b"\xff\x00\x00\x00\x03TAM" + texto(ESTILO, "cp1252"))
    gravar("estilo", "quebrado", b"\x00\x00\x00\x01\x00" + texto(ESTILO[:9] + ["TAM:abc"]))
    gravar("configuracao", "arquivo", b"\x00\x00" + texto(CONFIG, "cp1252"))
    gravar("configuracao", "idaevolta", b"\x01\x01" + bytes(range(1, 120)))
    gravar("manifesto", "linha", b"\x03\xe8" + "Versão 2.0=https://exemplo.org/a=b=c.run=1200\r\n".encode())
    gravar("manifesto", "curta", b"\x00\x00a=b=c")
    gravar("assinatura", "base64", b"\x58" + b"A" * 86 + b"==\n" + b"instalador")
    gravar("assinatura", "vazio", b"\x00")
    # A real encrypted form needs the program; its header and shape are enough to start from.
    gravar("cripto", "forma", texto(["FVCRIPT1", "A" * 76, "B" * 40 + "=="]))
    gravar("cripto", "cabecalho", texto(["FVCRIPT1"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
