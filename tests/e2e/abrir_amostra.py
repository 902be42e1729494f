#!/usr/bin/python3
"""Starts the built folhavista on a virtual screen with a presentation named on the command line,
as a double-click on a script does, and looks at it from outside as a screen reader would: the
main window must come up titled with the presentation's title, its slide list must hold the
cover and the slides, and the screen must show it. Then the window is closed as a window
manager closes it; the program asks whether to save, and after "Não" it must end by itself
and leave the presentation's files as they were.

Runs with the system Python (pyatspi comes from Debian, not from pip):
    /usr/bin/python3 abrir_amostra.py --programa build/folhavista --amostra tests/data/amostra \
        --titulo "..." --linhas CAPA,TRANSP1,... [--captura shot.png]
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import uuid

# Start-up runs deliberately timed steps before the main window shows.
ESPERA_JANELA = 90
ESPERA_FIM = 20
PASSO = 0.5
FRACAO_MINIMA_COR = 0.02
# The loading window's title: it shows first and hides when the main window shows.
TITULO_CARREGANDO = "Carregando"


class Falha(Exception):
    pass


def registrar(texto):
    print(f"[{time.strftime('%H:%M:%S')}] {texto}", flush=True)


# ---- processes ------------------------------------------------------------------------------

def processos_marcados(marca):
    """Ids of the processes carrying this run's marker in their environment: the ones started
    here and whatever they started (the accessibility bus launched by D-Bus activation)."""
    achados = []
    procurado = f"FV_E2E_MARCA={marca}".encode()
    for nome in os.listdir("/proc"):
        if not nome.isdigit() or int(nome) == os.getpid():
            continue
        try:
            with open(f"/proc/{nome}/environ", "rb") as f:
                if procurado in f.read().split(b"\0"):
                    achados.append(int(nome))
        except OSError:
            pass
    return achados


def encerrar_marcados(marca):
    for sinal, espera in ((signal.SIGTERM, 3.0), (signal.SIGKILL, 2.0)):
        pids = processos_marcados(marca)
        if not pids:
            return []
        for pid in pids:
            try:
                os.kill(pid, sinal)
            except ProcessLookupError:
                pass
        limite = time.monotonic() + espera
        while time.monotonic() < limite and processos_marcados(marca):
            time.sleep(0.1)
    return processos_marcados(marca)


def iniciar_xvfb(ambiente, geometria):
    leitura, escrita = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(escrita), "-screen", "0", geometria, "-nolisten", "tcp", "-br",
         "+extension", "RANDR"],
        env=ambiente, pass_fds=(escrita,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=True)
    os.close(escrita)
    numero = b""
    limite = time.monotonic() + 30
    with os.fdopen(leitura, "rb") as f:
        while not numero.endswith(b"\n"):
            if time.monotonic() > limite or xvfb.poll() is not None:
                raise Falha("Xvfb não iniciou")
            pedaco = f.read(1)
            if not pedaco:
                raise Falha("Xvfb não informou o número da tela")
            numero += pedaco
    return xvfb, ":" + numero.decode().strip()


def iniciar_dbus(ambiente):
    barramento = subprocess.Popen(
        ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
        env=ambiente, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
    endereco = barramento.stdout.readline().decode().strip()
    if not endereco:
        raise Falha("dbus-daemon não informou o endereço do barramento")
    return barramento, endereco


# ---- X11: the window manager's close -------------------------------------------------------

class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def pedir_fechamento(tela, janela):
    """Sends WM_DELETE_WINDOW, what a window manager's close button sends."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    conexao = x11.XOpenDisplay(tela.encode())
    if not conexao:
        raise Falha(f"não foi possível abrir a tela {tela}")
    try:
        evento = _XEvent()
        evento.xclient.type = 33  # ClientMessage
        evento.xclient.window = janela
        evento.xclient.message_type = x11.XInternAtom(conexao, b"WM_PROTOCOLS", 0)
        evento.xclient.format = 32
        evento.xclient.l[0] = x11.XInternAtom(conexao, b"WM_DELETE_WINDOW", 0)
        evento.xclient.l[1] = 0  # CurrentTime
        if not x11.XSendEvent(conexao, janela, 0, 0, ctypes.byref(evento)):
            raise Falha("XSendEvent recusou a mensagem de fechamento")
        x11.XFlush(conexao)
    finally:
        x11.XCloseDisplay(conexao)


def janelas_visiveis(pid, ambiente):
    """X11 ids of the program's mapped windows, through _NET_WM_PID."""
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", ""],
                       env=ambiente, capture_output=True, text=True)
    return [int(x) for x in r.stdout.split()]


def nome_janela(janela, ambiente):
    r = subprocess.run(["xdotool", "getwindowname", str(janela)], env=ambiente,
                       capture_output=True, text=True)
    return r.stdout.rstrip("\n")


# ---- accessibility tree ---------------------------------------------------------------------

def aplicacao_do_processo(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                app.clearCache()
                return app
        except Exception:  # an application going away while it is listed
            continue
    return None


def filhos(acc):
    for i in range(acc.childCount):
        filho = acc.getChildAtIndex(i)
        if filho is not None:
            yield filho


def mostrado(pyatspi, acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def percorrer(acc, profundidade=0, limite=40):
    yield acc
    if profundidade < limite:
        for filho in filhos(acc):
            yield from percorrer(filho, profundidade + 1, limite)


def textos_de(pyatspi, acc):
    """Names of a dialog's labels: the message a user would read in it."""
    return [a.name for a in percorrer(acc) if a.getRole() == pyatspi.ROLE_LABEL and a.name]


def avisos_abertos(pyatspi, app):
    """Message boxes and dialogs shown on top of the program."""
    avisos = []
    for janela in filhos(app):
        if janela.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and \
                mostrado(pyatspi, janela):
            avisos.append(f"{janela.name!r}: {' | '.join(textos_de(pyatspi, janela))}")
    return avisos


def listas_da_janela(pyatspi, janela):
    """The text of the items of every list in the window, list by list."""
    listas = []
    for acc in percorrer(janela):
        if acc.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX):
            listas.append([item.name for item in filhos(acc)
                           if item.getRole() == pyatspi.ROLE_LIST_ITEM])
    return listas


def esperar_pergunta_fechar(pyatspi, programa):
    limite = time.monotonic() + ESPERA_FIM
    while time.monotonic() < limite:
        if programa.poll() is not None:
            raise Falha("o programa terminou sem perguntar se a apresentação deve ser salva")
        time.sleep(PASSO)
        try:
            app = aplicacao_do_processo(pyatspi, programa.pid)
            for janela in filhos(app) if app else []:
                if janela.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and \
                        mostrado(pyatspi, janela):
                    return janela
        except Exception:
            continue
    raise Falha(f"nenhuma pergunta apareceu {ESPERA_FIM} s após o pedido de fechamento")


def pressionar(pyatspi, janela, nome):
    """Presses a button through its accessible action, as a screen reader user does."""
    for acc in percorrer(janela):
        if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and acc.name == nome:
            acao = acc.queryAction()
            for i in range(acao.nActions):
                if acao.getName(i) in ("press", "Press", "click"):
                    acao.doAction(i)
                    return
            acao.doAction(0)
            return
    botoes = [a.name for a in percorrer(janela) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    raise Falha(f"botão {nome!r} não encontrado; botões: {botoes}")


# ---- screenshot -----------------------------------------------------------------------------

def medidas_imagem(arquivo, ambiente, recorte=None):
    comando = ["convert", arquivo]
    if recorte:
        comando += ["-crop", "{}x{}+{}+{}".format(*recorte), "+repage"]
    comando += ["-format", "%[fx:standard_deviation] %k", "info:"]
    r = subprocess.run(comando, env=ambiente, capture_output=True, text=True, check=True)
    desvio, cores = r.stdout.split()
    return float(desvio), int(cores)


def fracao_cor(arquivo, ambiente, recorte, cor):
    """Share of the region's pixels within a few percent of the colour."""
    r = subprocess.run(
        ["convert", arquivo, "-crop", "{}x{}+{}+{}".format(*recorte), "+repage", "-alpha", "off",
         "-fuzz", "4%", "-fill", "black", "+opaque", cor, "-fill", "white", "-opaque", cor,
         "-format", "%[fx:mean]", "info:"],
        env=ambiente, capture_output=True, text=True, check=True)
    return float(r.stdout)


def capturar_tela(arquivo, ambiente):
    subprocess.run(["import", "-window", "root", arquivo], env=ambiente, check=True,
                   capture_output=True, timeout=60)


def conteudo_pasta(pasta):
    """Every file under the folder, by relative path, with its bytes."""
    conteudo = {}
    for raiz, _, arquivos in os.walk(pasta):
        for nome in arquivos:
            caminho = os.path.join(raiz, nome)
            with open(caminho, "rb") as f:
                conteudo[os.path.relpath(caminho, pasta)] = f.read()
    return conteudo


# ---- the test -------------------------------------------------------------------------------

def executar(args, temp, ambiente, iniciados):
    # The program works on a copy: it locks and may back up the files it opens.
    apresentacao = os.path.join(temp, "apresentacao")
    shutil.copytree(args.amostra, apresentacao)
    roteiro = os.path.join(apresentacao, "TLCA.fvs")
    original = conteudo_pasta(apresentacao)

    xvfb, tela = iniciar_xvfb(ambiente, args.geometria)
    iniciados.append(xvfb)
    ambiente["DISPLAY"] = tela
    registrar(f"Xvfb na tela {tela}")
    barramento, endereco = iniciar_dbus(ambiente)
    iniciados.append(barramento)
    ambiente["DBUS_SESSION_BUS_ADDRESS"] = endereco
    registrar(f"barramento de sessão em {endereco}")

    # libatspi finds the accessibility bus through the session bus when it is first used.
    os.environ.update({k: ambiente[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                                 "XDG_RUNTIME_DIR", "HOME")})
    import pyatspi
    # The main window is a plain top-level widget, which Qt exposes as a filler, not a frame.
    PAPEIS_JANELA = (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_FILLER)

    saida = open(os.path.join(temp, "folhavista.log"), "wb")
    programa = subprocess.Popen([args.programa, roteiro], env=ambiente, cwd=temp,
                                stdout=saida, stderr=subprocess.STDOUT)
    iniciados.append(programa)
    inicio = time.monotonic()
    registrar(f"folhavista iniciado (pid {programa.pid})")

    def log_programa():
        saida.flush()
        with open(saida.name, "rb") as f:
            return f.read().decode(errors="replace").strip() or "(vazia)"

    # Wait for the main window: a shown top-level window of the program other than the loading
    # window. An error or question box on the way fails at once, with its text.
    principal = None
    ultimo = "nenhuma aplicação acessível do processo"
    while principal is None:
        if programa.poll() is not None:
            raise Falha(f"o programa terminou durante a inicialização (código {programa.returncode})"
                        f"\nsaída: {log_programa()}")
        if time.monotonic() - inicio > ESPERA_JANELA:
            raise Falha(f"a janela principal não apareceu em {ESPERA_JANELA} s; visto por último: "
                        f"{ultimo}\nsaída: {log_programa()}")
        time.sleep(PASSO)
        try:
            app = aplicacao_do_processo(pyatspi, programa.pid)
            if app is None:
                continue
            avisos = avisos_abertos(pyatspi, app)
            if avisos:
                raise Falha("aviso aberto durante a inicialização: " + "; ".join(avisos))
            janelas = [(j.getRoleName(), j.name, mostrado(pyatspi, j)) for j in filhos(app)]
            ultimo = f"aplicação {app.name!r}, janelas {janelas}"
            for janela in filhos(app):
                if janela.getRole() in PAPEIS_JANELA and mostrado(pyatspi, janela) and \
                        janela.name != TITULO_CARREGANDO:
                    principal = janela
        except Falha:
            raise
        except Exception as e:  # the tree changes under our feet while the windows are built
            ultimo = f"erro ao ler a árvore: {e}"
    registrar(f"janela principal após {time.monotonic() - inicio:.1f} s: {principal.name!r}")

    # Time for the first paint; an error the last start-up step reports after showing the
    # window would be open by then.
    time.sleep(2)
    app = aplicacao_do_processo(pyatspi, programa.pid)
    avisos = avisos_abertos(pyatspi, app)
    if avisos:
        raise Falha("aviso aberto após a inicialização: " + "; ".join(avisos))
    if app.name != "Folhavista":
        raise Falha(f"nome da aplicação acessível: {app.name!r}, esperado 'Folhavista'")
    if principal.name != args.titulo:
        raise Falha(f"título da janela: {principal.name!r}, esperado {args.titulo!r}")

    esperadas = args.linhas.split(",")
    listas = listas_da_janela(pyatspi, principal)
    if esperadas not in listas:
        raise Falha(f"nenhuma lista da janela tem as linhas {esperadas}; listas: "
                    + "; ".join(str(l[:8]) for l in listas))
    registrar(f"lista de transparências: {esperadas}")

    # The same window as X11 sees it: mapped, with the same title.
    janelas = janelas_visiveis(programa.pid, ambiente)
    titulos = {j: nome_janela(j, ambiente) for j in janelas}
    janela_x = next((j for j, t in titulos.items() if t == args.titulo), None)
    if janela_x is None:
        raise Falha(f"nenhuma janela X11 mapeada com o título {args.titulo!r}: {titulos}")

    # What is on the screen: the whole of it, and the window's own area.
    capturar_tela(args.captura, ambiente)
    registrar(f"captura em {args.captura}")
    desvio, cores = medidas_imagem(args.captura, ambiente)
    if desvio < 0.05 or cores < 64:
        raise Falha(f"tela praticamente vazia: desvio padrão {desvio:.3f}, {cores} cores")
    x, y = principal.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    largura, altura = principal.queryComponent().getSize()
    if largura < 400 or altura < 300:
        raise Falha(f"janela principal pequena demais: {largura}x{altura}")
    desvio_j, cores_j = medidas_imagem(args.captura, ambiente, (largura, altura, x, y))
    if desvio_j < 0.05 or cores_j < 64:
        raise Falha(f"área da janela praticamente vazia: desvio padrão {desvio_j:.3f}, "
                    f"{cores_j} cores")
    registrar(f"tela: desvio {desvio:.3f}, {cores} cores; janela {largura}x{altura}+{x}+{y}: "
              f"desvio {desvio_j:.3f}, {cores_j} cores")
    # The presentation's own pictures are painted, not only the window's controls.
    for cor in args.cor:
        parte = fracao_cor(args.captura, ambiente, (largura, altura, x, y), cor)
        registrar(f"cor {cor}: {parte:.1%} da janela")
        if parte < FRACAO_MINIMA_COR:
            raise Falha(f"a cor {cor} cobre só {parte:.2%} da janela (mínimo "
                        f"{FRACAO_MINIMA_COR:.0%}): a imagem da apresentação não aparece")

    # Closed as a window manager closes it. Closing always asks whether to save; the answer
    # "Não" ends the program without writing the presentation.
    pedir_fechamento(tela, janela_x)
    pergunta = esperar_pergunta_fechar(pyatspi, programa)
    textos = " ".join(textos_de(pyatspi, pergunta))
    if pergunta.name != "Aviso - Folhavista" or "Deseja salvar os dados" not in textos:
        raise Falha(f"pergunta inesperada ao fechar: {pergunta.name!r}: {textos!r}")
    registrar(f"pergunta ao fechar: {textos!r}")
    pressionar(pyatspi, pergunta, "Não")
    limite = time.monotonic() + ESPERA_FIM
    while programa.poll() is None:
        if time.monotonic() > limite:
            app = aplicacao_do_processo(pyatspi, programa.pid)
            avisos = avisos_abertos(pyatspi, app) if app else []
            raise Falha(f"o programa não terminou {ESPERA_FIM} s após responder Não"
                        + (f"; aviso aberto: {'; '.join(avisos)}" if avisos else ""))
        time.sleep(PASSO)
    if programa.returncode != 0:
        raise Falha(f"o programa terminou com código {programa.returncode}\n"
                    f"saída: {log_programa()}")
    registrar("o programa terminou com código 0")

    # Looking is not changing: the presentation's folder is as it was.
    depois = conteudo_pasta(apresentacao)
    mudados = sorted(n for n in original.keys() | depois.keys()
                     if original.get(n) != depois.get(n))
    if mudados:
        raise Falha(f"a pasta da apresentação mudou só por ter sido aberta e fechada: {mudados}")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--programa", required=True)
    p.add_argument("--amostra", required=True, help="pasta da apresentação (TLCA.fvs, TLST.stl)")
    p.add_argument("--titulo", required=True, help="título esperado da janela principal")
    p.add_argument("--linhas", required=True, help="linhas esperadas da lista, separadas por vírgula")
    p.add_argument("--captura", default=os.path.abspath("e2e_abrir_amostra.png"))
    p.add_argument("--cor", action="append", default=[],
                   help="cor (#RRGGBB) de uma imagem da apresentação como aparece na tela; "
                        "deve cobrir ao menos 2%% da janela")
    p.add_argument("--geometria", default="1600x900x24")
    args = p.parse_args()
    args.captura = os.path.abspath(args.captura)
    if os.path.exists(args.captura):
        os.remove(args.captura)  # a picture from an earlier run must not pass for this one's

    marca = uuid.uuid4().hex
    temp = tempfile.mkdtemp(prefix="fv-e2e-")
    # Every per-user folder points into the temporary folder: the real user's files stay untouched.
    pastas = {n: os.path.join(temp, n) for n in ("home", "dados", "config", "cache", "runtime")}
    for pasta in pastas.values():
        os.makedirs(pasta, mode=0o700)
    ambiente = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                             "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "SESSION_MANAGER")}
    ambiente.update({
        "FV_E2E_MARCA": marca,
        "HOME": pastas["home"],
        "XDG_DATA_HOME": pastas["dados"],
        "XDG_CONFIG_HOME": pastas["config"],
        "XDG_CACHE_HOME": pastas["cache"],
        "XDG_RUNTIME_DIR": pastas["runtime"],
        "QT_QPA_PLATFORM": "xcb",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
        "NO_AT_BRIDGE": "0",
        "LC_ALL": "C.UTF-8",
    })
    resultado = 0
    iniciados = []

    def interrompido(sinal, _quadro):
        raise Falha(f"interrompido pelo sinal {sinal}")

    # CTest's timeout ends the test with SIGTERM: the clean-up below must still run.
    signal.signal(signal.SIGTERM, interrompido)
    try:
        executar(args, temp, ambiente, iniciados)
        registrar("OK")
    except Falha as e:
        registrar(f"FALHA: {e}")
        resultado = 1
        if "DISPLAY" in ambiente and not os.path.exists(args.captura):
            try:
                capturar_tela(args.captura, ambiente)
                registrar(f"captura da falha em {args.captura}")
            except Exception:
                pass
    finally:
        restantes = encerrar_marcados(marca)
        for processo in iniciados:
            try:
                processo.wait(timeout=5)
            except subprocess.TimeoutExpired:
                restantes.append(processo.pid)
        if restantes:
            registrar(f"FALHA: processos não terminaram: {restantes}")
            resultado = 1
        shutil.rmtree(temp, ignore_errors=True)
    return resultado


if __name__ == "__main__":
    sys.exit(main())
