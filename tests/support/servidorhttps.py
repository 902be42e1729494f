#!/usr/bin/env python3
"""HTTPS server for the tests: loopback only, one folder plus a few paths that show what the
client sent. Prints the port it listens on, then serves until its standard input closes."""

import functools
import http.server
import os
import ssl
import sys
import threading
import time
import urllib.parse


class Tratador(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    timeout = 30

    def log_message(self, *args):
        pass

    def responder(self, codigo, corpo=b"", cabecalhos=()):
        self.send_response(codigo)
        for nome, valor in cabecalhos:
            self.send_header(nome, valor)
        self.send_header("Content-Length", str(len(corpo)))
        self.end_headers()
        self.wfile.write(corpo)

    def do_GET(self):
        partes = urllib.parse.urlsplit(self.path)
        consulta = urllib.parse.parse_qs(partes.query)
        if partes.path == "/eco":
            corpo = "".join(f"{nome}: {valor}\n" for nome, valor in self.headers.items())
            self.responder(200, corpo.encode("utf-8"))
        elif partes.path == "/redirecionar":
            self.responder(302, cabecalhos=[("Location", consulta["para"][0])])
        elif partes.path == "/cookie":
            self.responder(200, b"ok", [("Set-Cookie", "sessao=f0lh4; Path=/; Secure")])
        elif partes.path == "/lento":
            pedaco, vezes = b"x" * 4096, 5
            self.send_response(200)
            self.send_header("Content-Length", str(len(pedaco) * vezes))
            self.end_headers()
            for _ in range(vezes):
                self.wfile.write(pedaco)
                self.wfile.flush()
                time.sleep(0.05)
        else:
            super().do_GET()


class Servidor(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # Clients that give up (a refused certificate, a size limit) are part of the tests.
        if not isinstance(sys.exc_info()[1], (ConnectionError, ssl.SSLError)):
            super().handle_error(request, client_address)


def main():
    raiz, certificado, chave = sys.argv[1:4]
    contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    contexto.load_cert_chain(certificado, chave)
    servidor = Servidor(("127.0.0.1", 0), functools.partial(Tratador, directory=raiz))
    # The handshake happens in the request's thread, so a client that gives up cannot stall
    # the others.
    servidor.socket = contexto.wrap_socket(
        servidor.socket, server_side=True, do_handshake_on_connect=False)
    threading.Thread(target=servidor.serve_forever, daemon=True).start()
    print(servidor.server_address[1], flush=True)
    sys.stdin.read()
    os._exit(0)


if __name__ == "__main__":
    main()
