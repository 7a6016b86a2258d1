# Textos de las pantallas de Vorlen Devevi en español.
# Barra superior, menú, entrada, inicio, cuentas, documentos, personas, mensajes,
# kit familiar, funciones oficiales, guía, ajustes, ventanas de archivos y errores.
# Un mensaje por línea: clave = texto; { $nombre } se sustituye por su valor al mostrarlo.
# Siete mensajes cambian según un número: una variante por línea; la marcada con * vale para el resto.

## Barra superior
tb-cifrado = Caja fuerte cifrada en este ordenador
tb-idioma = Idioma
tb-trancar = Bloquear
tb-tema = Tema claro/oscuro
tb-minimizar = Minimizar
tb-maximizar = Maximizar

## Palabras de uso general
fechar = Cerrar
abrir = Abrir
salvar = Guardar
salvo = Guardado.
cancelar = Cancelar
apagar = Eliminar
editar = Editar
mostrar = Mostrar
esconder = Ocultar
senha = Contraseña
notas = Notas
onde-mora = Dónde vives
onde-mora-ajuda = Decide qué primeros pasos muestra la guía a tu familia.
cartao-n = Tarjeta { $n }
cartao-n-dica = Tarjeta { $n }: XXXXXX-XXXXXX-...
mais-um-cartao = Otra tarjeta

## Menú lateral
nav-secoes = Secciones
nav-inicio = Inicio
nav-inicio-leitura = Lo que la persona dejó
nav-inicio-pronto = { $n } % listo
nav-contas = Cuentas
nav-contas-sub = { $n ->
    [0] Ninguna anotada
    [1] Una anotada
   *[other] { $n } anotadas
}
nav-documentos = Documentos y bienes
nav-documentos-sub = Dónde están los papeles
nav-pessoas = Personas
nav-pessoas-sub = A quién llamar y los guardianes
nav-mensagens = Mensajes y deseos
nav-mensagens-sub = Para los que se quedan
nav-kit = Kit familiar
nav-kit-desatualizado = Copia desactualizada
nav-kit-cartoes = { $minimo } de { $total } tarjetas
nav-kit-sem = Aún sin preparar
nav-recursos = Funciones oficiales
nav-recursos-sub = Google, Apple, Facebook...
nav-guia = Guía para imprimir
nav-guia-sub = Y los primeros pasos
nav-ajustes = Ajustes
nav-ajustes-sub = Contraseña, nombre y país
rail-versao = versión { $versao } · se bloquea sola tras 10 min sin uso

## Entrada (cajas fuertes bloqueadas)
ent-trancado = Tu caja fuerte está bloqueada
ent-abra-com-senha = Ábrela con tu contraseña
ent-mudado-em = modificada el { $data }
ent-kit = kit { $kit } ({ $minimo } de { $total })
ent-sem-kit = sin kit familiar
ent-esqueci = He olvidado la contraseña
ent-novo-cofre = Nueva caja fuerte
ent-para-comecar = Para empezar
ent-criar-titulo = Organiza lo que tu familia va a necesitar saber
ent-criar-lead = Cuentas, contraseñas, documentos, a quién llamar y qué hacer con cada cosa, todo en una caja fuerte cifrada en este ordenador. Tú decides quién puede abrirla.
ent-seu-nome = Tu nombre completo
ent-nome-cofre = Nombre de la caja fuerte (se ve sin la contraseña)
ent-nome-cofre-ajuda = No pongas aquí nada secreto.
ent-nome-cofre-dica = Legado digital de...
ent-senha-min = Contraseña ({ $n }+ caracteres)
ent-senha-dica = p. ej., cuatro palabras que solo tú juntarías
ent-repita = Repite la contraseña
ent-nem-a-vorlen = Ni siquiera Vorlen puede abrir la caja fuerte. Si olvidas la contraseña, solo la abren las tarjetas del kit familiar. Prepara el kit justo después.
ent-senhas-diferentes = Las contraseñas no coinciden.
ent-criar = Crear la caja fuerte
ent-para-familia = Para la familia
ent-outro-computador = Otro ordenador
ent-abrir-legado = Abrir un legado digital
ent-trazer-cofre = Traer una caja fuerte
ent-abrir-legado-lead = Elige el archivo .legado y escribe las tarjetas de los guardianes (o la contraseña, si te la dejaron). La copia se abre solo para lectura.
ent-trazer-lead = Elige la copia .legado que guardaste y escribe la contraseña. A partir de entonces, la caja fuerte también estará en este ordenador.
ent-trocar-arquivo = Cambiar de archivo
ent-escolher-arquivo = Elegir el archivo .legado
ent-cartoes = Tarjetas de los guardianes
ent-cartoes-ajuda = Puedes escribirlas con o sin guiones. La aplicación comprueba cada tarjeta.
ent-ou-senha = O la contraseña
ent-senha-cofre = Contraseña de la caja fuerte
ent-nova-senha = Nueva contraseña con las tarjetas
ent-nova-senha-lead = Escribe { $minimo } tarjetas del kit { $kit } y elige una contraseña nueva. Las tarjetas siguen siendo válidas.
ent-senha-nova = Contraseña nueva
ent-repita-curto = Repítela
ent-trocar-e-abrir = Cambiar la contraseña y abrir
ent-meus-cofres = Mis cajas fuertes
ent-link-familia = Abrir un legado digital (familia)
ent-link-criar = Crear una caja fuerte
ent-link-trazer = Traer de otro ordenador

## Lectura (la familia la abrió con las tarjetas)
leitura-bar = Abierta con las tarjetas, solo para lectura. No se cambia nada del archivo. Para imprimirlo todo, usad «Guía para imprimir».

## Inicio
ini-passo-contas = Anota las cuentas
ini-passo-contas-sub = Correo, móvil, banco, redes, suscripciones. Di qué hacer con cada una.
ini-passo-documentos = Di dónde están los documentos
ini-passo-documentos-sub = Escrituras, pólizas, testamento, cómo abrir la caja de seguridad del banco.
ini-passo-pessoas = Anota a quién llamar
ini-passo-pessoas-sub = Familia, abogado, gestor. Y elige a los guardianes.
ini-passo-recados = Deja unas palabras
ini-passo-recados-sub = Deseos, mensajes, lo que no hay que hacer.
ini-passo-kit = Prepara el kit familiar
ini-passo-kit-sub = Tarjetas para los guardianes y la copia cifrada en el lugar acordado.
ini-titulo = Lo que tu familia va a necesitar saber
ini-titulo-leitura = Lo que { $nome } os dejó
ini-lead = Sin esto, la familia pasa semanas buscando contraseñas, cuentas y papeles. Organízalo ahora, en una caja fuerte que solo se abre con tu contraseña o con las tarjetas de las personas que elijas.
ini-lead-leitura = Empezad por los deseos y los primeros pasos; después, id cuenta por cuenta. Las contraseñas del banco no sirven para mover dinero: eso pasa por la herencia, con el notario.
ini-pronto = { $n } % listo
ini-revisei = Lo he revisado hoy
ini-ver-kit = Ver el kit
ini-mais-lembretes = { $n ->
    [1] y un recordatorio más en las cuentas.
   *[other] y { $n } recordatorios más en las cuentas.
}
ini-stat-contas = { $n ->
    [1] cuenta
   *[other] cuentas
}
ini-stat-documentos = { $n ->
    [1] documento
   *[other] documentos
}
ini-stat-pessoas = { $n ->
    [1] persona
   *[other] personas
}
ini-stat-guardioes = { $n ->
    [1] guardián
   *[other] guardianes
}
ini-desejos = Deseos y mensajes
ini-nao-testamento = Vorlen Devevi no es un testamento. Los bienes y el dinero se rigen por la ley del país; usa la caja fuerte para que tu familia sepa qué hay y dónde está.

## Cuentas
con-titulo = Cada cuenta, y qué debe hacer tu familia con ella
con-titulo-leitura = Las cuentas y qué hacer con cada una
con-lead = Empieza por el correo principal y el móvil: con ellos, la familia recupera casi todas las demás cuentas. La contraseña es opcional; puedes escribir solo dónde está.
con-todas = Todas
con-nenhuma = Aún no hay cuentas anotadas.
con-cuida = a cargo de { $nome }
con-senha = Contraseña:
con-acesso = Acceso:
con-custo = Coste:
con-mostrar = mostrar
con-esconder = ocultar
con-anotar = Anotar una cuenta
con-nova = Nueva cuenta
con-nova-sub = Queda cifrada en la caja fuerte. La familia solo la ve cuando la abre con las tarjetas.
con-tipo = Tipo
con-conhecido = Servicio conocido (opcional)
con-conhecido-ajuda = Trae la función oficial de legado del servicio.
con-nenhum = Ninguno
con-nome-servico = Nombre del servicio
con-nome-servico-dica = Gmail, Santander, Netflix...
con-login = Usuario, correo o número de cuenta
con-senha-campo = Contraseña, o dónde está
ajuda-senha = Puede ser la contraseña o «está en el gestor de contraseñas», «en la libreta azul».
ajuda-senha-cripto = La frase de recuperación (12 o 24 palabras) o dónde está. Sin ella, nadie recupera las monedas.
ajuda-senha-celular = El código de desbloqueo del móvil y del ordenador. Sin él, la familia puede perder fotos y el acceso a otras aplicaciones.
ajuda-senha-senhas = La contraseña maestra, o dónde está el kit de emergencia. Con ella, la familia llega a todas las demás.
ajuda-senha-banco = Para que la familia sepa que la cuenta existe. El dinero solo sale con la herencia: no uses la contraseña después.
con-2fa = Cómo pasar la verificación en dos pasos
con-2fa-ajuda = Qué móvil recibe el código, dónde están los códigos de recuperación.
con-destino = Qué hacer con la cuenta
con-quem-cuida = Quién se encarga
con-ninguem = Nadie en especial
con-instrucoes = Instrucciones
con-instrucoes-dica = p. ej., descargar las fotos antes de eliminarla; la web del despacho se la queda Lucía.
con-quanto-custa = Cuánto cuesta
con-quanto-custa-dica = 12,99 € al mes
con-pagina-oficial = Abrir la página oficial
con-ja-configurei = Ya lo he configurado

## Documentos
doc-titulo = Dónde están los papeles importantes
doc-lead = No hace falta escanear nada. Di qué existe y dónde está: un cajón, una carpeta, la notaría, un correo con tal asunto. Un seguro de vida olvidado es dinero que la familia nunca cobra.
doc-nenhum = No hay documentos anotados.
doc-anotar = Anotar un documento
doc-novo = Nuevo documento
doc-campo-nome = Documento o bien
doc-campo-onde = Dónde está
doc-sugestao-1 = Testamento
doc-sugestao-2 = Escritura de la vivienda
doc-sugestao-3 = Póliza del seguro de vida
doc-sugestao-4 = Plan de pensiones
doc-sugestao-5 = Documentación del coche
doc-sugestao-6 = Libro de familia
doc-sugestao-7 = Llave de la caja de seguridad del banco
doc-sugestao-8 = Contrato de la empresa

## Personas
pes-titulo = A quién debe llamar tu familia
pes-lead = Hijos, pareja, hermanos, abogado, gestor, socio. Marca como guardián a quien vaya a recibir una tarjeta; elige guardianes que no vivan todos juntos y que se lleven bien.
pes-ninguem = Aún no hay nadie anotado.
pes-guardiao = Guardián
pes-anotar = Anotar una persona
pes-nova = Nueva persona
pes-nome = Nombre
pes-relacao = Relación
pes-relacao-dica = Hija, abogado...
pes-contato = Teléfono o correo
pes-guardiao-check = Guardián: recibe una tarjeta del kit familiar

## Mensajes y deseos
msg-titulo = Lo que quieres que sepan
msg-lead = Deseos sobre el funeral, la donación de órganos, los animales, las fotos, cartas para cada persona. Un deseo no es un testamento: para los bienes, lo que cuenta es el testamento.
msg-desejos = Deseos y mensajes generales
msg-mensagens = Mensajes
msg-nenhuma = Ningún mensaje.
msg-escrever = Escribir un mensaje
msg-mensagem = Mensaje
msg-para = Para
msg-para-todos = Para todos
msg-titulo-campo = Título (opcional)
msg-texto = Texto

## Kit familiar
kit-titulo = Quién puede abrir la caja fuerte cuando tú no puedas
kit-lead = La llave de la caja fuerte se reparte en tarjetas, una para cada guardián. Una tarjeta sola no abre nada; juntas, el número de tarjetas que elijas abre la copia para la familia. Nadie necesita tu contraseña, y ningún guardián puede mirar dentro por su cuenta.
kit-novos-titulo = Las { $n } tarjetas del kit { $kit }
kit-novos-sub = Solo aparecen ahora: la aplicación no guarda las tarjetas. Guárdalas para imprimir y entrega una a cada guardián, en mano.
kit-para = para { $nome }
kit-salvar-cartoes = Guardar las tarjetas para imprimir
kit-ja-imprimi = Ya las he impreso
kit-estado-titulo = Kit { $kit }: se abre con { $minimo } de { $total } tarjetas
kit-feito-em = Creado el { $data }.
kit-ultima-copia = Última copia para la familia el { $data }.
kit-sem-copia = Aún no hay copia para la familia.
kit-copia-velha = La caja fuerte ha cambiado desde entonces: guarda una copia nueva.
kit-copia-em-dia = La copia está al día.
kit-passo-1 = Elige a los guardianes
kit-passo-1-sub = Marca a las personas como guardián en la pantalla Personas.
kit-passo-2 = Haz las tarjetas y entrégalas en mano
kit-passo-2-sub = En papel, guardadas en casa. Nada de fotos, correos ni mensajes.
kit-passo-3 = Guarda la copia cifrada en un lugar donde la familia la encuentre
kit-passo-3-sub = Un pendrive en un cajón, una carpeta compartida en la nube o con el abogado. Sin las tarjetas, no se abre.
kit-passo-4 = ¿Has cambiado algo? Vuelve a guardar la copia
kit-passo-4-sub = Las tarjetas siguen siendo válidas. La aplicación avisa cuando la copia se queda atrás.
kit-fazer-novo = Hacer un kit nuevo
kit-montar = Preparar el kit
kit-salvar-copia = Guardar la copia para la familia
kit-novo-aviso = A partir de ahora, las tarjetas y las copias del kit anterior dejarán de abrir la caja fuerte. Recoge las tarjetas antiguas y rómpelas.
kit-fazer-cartoes = Hacer las tarjetas
kit-quantos = Cuántas tarjetas
kit-quantos-abrem = Cuántas la abren
kit-sugestao = Sugerencia: 3 tarjetas, se abre con 2. Así, si un guardián pierde su tarjeta o falta, los otros dos aún pueden abrirla.
kit-sua-senha = Tu contraseña (para confirmar)
kit-arquivo-cartoes = Tarjetas del kit { $kit }
kit-cartoes-salvos = Tarjetas guardadas en { $caminho }. Imprímelas, entrega una a cada guardián y elimina el archivo.
kit-copia-salva = Copia guardada en { $caminho }.

## Funciones oficiales
rec-titulo = Lo que cada servicio te deja decidir en vida
rec-lead = Algunos servicios tienen su propia función de legado, que funciona aunque nadie encuentre la caja fuerte. Los demás solo atienden a la familia con el certificado de defunción, a veces solo con una orden judicial.
rec-em-vida-chip = Configúralo en vida
rec-so-familia = Solo por la familia
rec-em-vida = En vida
rec-depois = Después, la familia
rec-configurar = Configurar
rec-pagina-familia = Página para la familia

## Guía para imprimir
gui-titulo = Todo en una página, para imprimir o guardar en PDF
gui-lead = Los primeros pasos del país, a quién llamar, cada cuenta y qué hacer con ella, los documentos, los deseos y los mensajes. La guía se abre en el navegador y se imprime desde allí.
gui-com-senhas = Incluir las contraseñas y los códigos
gui-com-senhas-aviso = Con contraseñas, el papel vale tanto como la caja fuerte: guárdalo como guardarías dinero y elimina el archivo después de imprimir.
gui-idioma = La guía y las tarjetas salen en el idioma elegido en la parte superior de la ventana: { $idioma }.
gui-salvar = Guardar la guía
gui-primeiros-passos = Primeros pasos de la familia
gui-orientacoes = Orientaciones generales, no asesoramiento jurídico. Consulta a un abogado o notario del país.
guia-arquivo = Guía para la familia - { $nome }
guia-salvo = Guía guardada en { $caminho }.

## Ajustes
aj-seu-nome = Tu nombre
aj-trocar-senha = Cambiar la contraseña
aj-senha-atual = Contraseña actual
aj-senha-nova = Contraseña nueva ({ $n }+)
aj-cartoes-valem = Las tarjetas del kit siguen siendo válidas.
aj-senha-trocada = Contraseña cambiada.
aj-trocar = Cambiar
aj-apagar-cofre = Eliminar esta caja fuerte de este ordenador
aj-apagar-titulo = ¿Eliminar { $rotulo }?
aj-apagar-sub = Se borra de este ordenador. Las copias que ya entregaste y las tarjetas no se ven afectadas.
aj-sua-senha = Tu contraseña

## Ventanas para elegir archivos
dlg-escolher-legado = Elige el archivo .legado
dlg-tipo-legado = Caja fuerte de Vorlen Devevi
dlg-salvar-cartoes = Guardar las tarjetas para imprimir
dlg-salvar-copia = Guardar la copia para la familia
dlg-salvar-guia = Guardar la guía para la familia
dlg-tipo-html = Página (HTML)

## Errores
err-vazio = Falta rellenar el nombre.
err-nao-existe = No hemos encontrado ese registro. Puede que se haya eliminado.
err-disco = No se ha podido leer ni escribir en este ordenador ({ $mensagem }).
err-senha-errada = Contraseña incorrecta. Revisa el Bloq Mayús y vuelve a intentarlo.
err-senha-curta = La contraseña debe tener al menos { $minimo } caracteres. Una frase de 4 palabras es fácil de recordar y difícil de adivinar.
err-arquivo-invalido = Este archivo no es una caja fuerte de Vorlen Devevi ({ $mensagem }).
err-cartao-invalido = Una tarjeta no es correcta: { $mensagem }.
err-poucos-cartoes = { $recebidos ->
    [0] Este kit se abre con { $minimo } tarjetas; ninguna se ha escrito bien.
    [1] Este kit se abre con { $minimo } tarjetas; solo una se ha escrito bien.
   *[other] Este kit se abre con { $minimo } tarjetas; { $recebidos } se han escrito bien.
}
err-trancado = La caja fuerte se ha bloqueado. Vuelve a abrirla con la contraseña.
err-so-leitura = Esta copia está abierta solo para lectura.
err-endereco = Por seguridad, la aplicación solo abre las direcciones de su propio catálogo.
err-tela = No se ha podido mostrar esta pantalla ({ $mensagem }).
err-tela-cofre = Elige otra sección en el menú lateral, vuelve a intentarlo o bloquea la caja fuerte.
err-tela-entrada = Vuelve a intentarlo para ver de nuevo la lista de cajas fuertes.
tentar-de-novo = Volver a intentarlo
