# Textos de Vorlen Devevi en español.
# Países, tipos de cuenta, qué hacer con cada cuenta, recordatorios de la pantalla de inicio, nombre predeterminado de la caja fuerte,
# errores y sus motivos, primeros pasos de la familia por país, guía para la familia y tarjetas de los guardianes.

## Dónde vive la persona
pais-br = Brasil
pais-pt = Portugal
pais-es = España
pais-fr = Francia
pais-de = Alemania
pais-it = Italia
pais-uk = Reino Unido
pais-us = Estados Unidos
pais-jp = Japón
pais-outro = Otro país

## Tipos de cuenta
categoria-email = Correo electrónico
categoria-celular = Móvil y ordenador
categoria-senhas = Gestor de contraseñas
categoria-banco = Banco y tarjeta
categoria-investimento = Inversiones, pensiones y seguros
categoria-cripto = Criptomonedas
categoria-nuvem = Fotos y archivos en la nube
categoria-rede = Redes sociales
categoria-assinatura = Suscripciones
categoria-compras = Compras y monederos digitales
categoria-governo = Administración e impuestos
categoria-trabalho = Trabajo y empresa
categoria-outro = Otros

## Qué hacer con la cuenta
destino-decidir = Aún no lo he decidido
destino-memorial = Convertir en cuenta conmemorativa
destino-apagar = Eliminar la cuenta
destino-transferir = Pasársela a otra persona
destino-baixar = Descargar las fotos y los archivos y después eliminarla
destino-cancelar = Cancelar los cobros
destino-manter = Dejarla como está

## Recordatorios de la pantalla de inicio
aviso-revisar-primeira = Cuando termines, marca la revisión: dentro de un año, la aplicación te recordará que lo revises todo de nuevo.
aviso-revisar-de-novo = La última revisión fue el { $data }. Las contraseñas, las cuentas y las personas cambian: vuelve a revisarlo todo.
aviso-sem-kit = Nadie más que tú puede abrir la caja fuerte. Prepara el kit familiar y entrega las tarjetas a los guardianes.
aviso-kit-desatualizado = Has hecho cambios en la caja fuerte desde la última copia para la familia. Guarda una copia nueva en el lugar acordado (las tarjetas siguen siendo válidas).
aviso-cripto = { $servico }: sin la frase de recuperación o una explicación de dónde está, la familia no podrá recuperar las monedas. Nadie puede restablecerla.
aviso-sem-destino = { $servico }: indica qué debe hacer la familia con esta cuenta.
aviso-recurso-oficial = { $servico }: el propio servicio tiene una función para esto ({ $recurso }). Configúrala e indícalo aquí.

## Nombre de la caja fuerte cuando la persona no elige ninguno
rotulo-padrao = Legado digital de { $nome }

## Errores
erro-vazio = falta rellenar
erro-nao-existe = no encontrado: { $id }
erro-disco = no se ha podido leer o escribir: { $mensagem }
erro-senha-errada = contraseña incorrecta (o el archivo se ha modificado)
erro-senha-curta = la contraseña debe tener al menos { $minimo } caracteres
erro-arquivo-invalido = el archivo no es una caja fuerte de Vorlen Devevi: { $mensagem }
erro-cartao-invalido = tarjeta no válida: { $mensagem }
erro-poucos-cartoes = este kit se abre con { $minimo } tarjetas; se han introducido { $recebidos }
erro-trancado = la caja fuerte está bloqueada
erro-so-leitura = abierta solo para lectura
erro-endereco-nao-permitido = dirección fuera del catálogo: { $url }
erro-nao-e-pagina = no es una página de la aplicación: { $caminho }

## Por qué un archivo o una tarjeta no sirve (aparece dentro de los errores anteriores)
motivo-chave-tamanho = clave de tamaño incorrecto
motivo-sem-kit = esta caja fuerte no tiene kit de tarjetas; solo se abre con la contraseña
motivo-outro-kit = la tarjeta { $cartao } es del kit { $kit_cartao } y esta caja fuerte es del kit { $kit }
motivo-kit-refeito = las tarjetas no abren esta copia (¿se rehízo el kit después de hacerla?)
motivo-formato = formato desconocido
motivo-cofre-cheio = la caja fuerte no admite más registros
motivo-edicao-maxima = la caja fuerte llegó a su último número de edición y ya no se puede guardar
motivo-versao-nova = el archivo es de una versión más reciente de Vorlen Devevi; actualiza la aplicación
motivo-parametros = parámetros de la contraseña fuera de lo esperado
motivo-nonce = nonce de tamaño incorrecto
motivo-quantos = elige de 2 a { $max } tarjetas y un mínimo entre 2 y el total
motivo-kits-diferentes = las tarjetas son de kits diferentes
motivo-tamanho-cartao = la tarjeta tiene 66 letras y números; esta tiene { $n }
motivo-caractere = hay un carácter que no existe en las tarjetas (U?)
motivo-incompleto = tarjeta incompleta
motivo-conferencia = la comprobación no cuadra: revisa que hayas escrito bien cada grupo
motivo-cartao-versao = tarjeta de una versión más reciente de la aplicación
motivo-mal-formado = tarjeta mal formada
motivo-cofre-grande = la caja fuerte quedaría demasiado grande para volver a abrirse; acorta o borra un texto largo
motivo-pasta-dos-cofres = esta es la carpeta de cajas fuertes de la propia aplicación; elige otra carpeta
motivo-cartoes-do-kit = la página lleva las { $total } tarjetas del kit, en orden; llegaron { $n }
motivo-cartao-longo = una tarjeta tiene como máximo { $max } caracteres
motivo-nome-longo = el nombre de un guardián tiene como máximo { $max } caracteres
motivo-cartao-fora-de-ordem = la tarjeta { $cartao } está en el lugar de la tarjeta { $n }
motivo-argumentos-longos = este texto es demasiado largo; el máximo es { $max } MB

## Primeros pasos de la familia, por país (orientaciones generales, no asesoramiento jurídico)
passo-br-1 = Pide el certificado de defunción en el cartório de registro civil (la funeraria suele encargarse de la inscripción). Pide varias copias: los bancos, las aseguradoras y otros servicios las solicitan.
passo-br-2 = Averigua si hay testamento: el Colégio Notarial do Brasil (CENSEC) informa de si la persona otorgó testamento en algún cartório.
passo-br-3 = El inventario debe abrirse en un plazo de 2 meses desde el fallecimiento (art. 611 del Código de Proceso Civil). Puede hacerse en un cartório cuando los herederos están de acuerdo y son mayores de edad y capaces. Consulta a un abogado.
passo-br-4 = Avisa a los bancos, al empleador, al INSS y a los seguros médicos. No uses las contraseñas de esta guía para operar con cuentas bancarias: el dinero y los bienes pasan por el inventario.
passo-pt-1 = Pide el certificado de defunción (la inscripción se hace en una conservatória, normalmente a través de la funeraria). Pide varias copias.
passo-pt-2 = Averigua si hay testamento y haz la declaración de herederos (habilitação de herdeiros) en una conservatória, ante notario o en el Balcão Heranças.
passo-pt-3 = Comunica el fallecimiento a Finanças (Imposto do Selo) antes de que acabe el 3.er mes siguiente al fallecimiento.
passo-pt-4 = Avisa a los bancos, a la Segurança Social y a las aseguradoras. No uses las contraseñas de esta guía para operar con cuentas bancarias.
passo-es-1 = Pide el certificado de defunción en el Registro Civil. Pide varias copias.
passo-es-2 = Pasados 15 días hábiles, pide el certificado de últimas voluntades y el de seguros de vida (Ministerio de Justicia).
passo-es-3 = El impuesto de sucesiones se declara en un plazo de 6 meses. Consulta a un notario o a un abogado.
passo-es-4 = Avisa a los bancos y a las aseguradoras. No uses las contraseñas de esta guía para operar con cuentas bancarias.
passo-fr-1 = Pide el acta de defunción en el ayuntamiento (mairie) y varias copias.
passo-fr-2 = Acude a un notario: él busca el testamento y organiza la sucesión.
passo-fr-3 = Avisa a los bancos, a las cajas de pensiones y a las aseguradoras. No uses las contraseñas de esta guía para operaciones bancarias.
passo-de-1 = Pide el certificado de defunción en el registro civil (Standesamt) y varias copias.
passo-de-2 = El testamento debe entregarse al tribunal de sucesiones (Nachlassgericht); para el certificado de heredero (Erbschein), un notario puede ayudarte.
passo-de-3 = Avisa a los bancos, al seguro de pensiones (Rentenversicherung) y a las aseguradoras. No uses las contraseñas de esta guía para operaciones bancarias.
passo-it-1 = Pide el certificado de defunción en el ayuntamiento (Comune) y varias copias.
passo-it-2 = Un notario comprueba si existe testamento; la declaración de sucesión debe presentarse en un plazo de 12 meses.
passo-it-3 = Avisa a los bancos, al INPS y a las aseguradoras. No uses las contraseñas de esta guía para operaciones bancarias.
passo-uk-1 = Inscribe la defunción (por lo general en un plazo de 5 días en Inglaterra y Gales, 8 en Escocia) y pide varias copias del certificado de defunción.
passo-uk-2 = Usa el servicio Tell Us Once para avisar a los organismos públicos de una sola vez.
passo-uk-3 = El albacea puede necesitar el probate (confirmation, en Escocia) antes de tocar el dinero y los bienes. No uses las contraseñas de esta guía para mover dinero.
passo-us-1 = Pide a la funeraria varias copias certificadas del acta de defunción.
passo-us-2 = Encuentra el testamento y el albacea (executor) nombrado en él; puede que la herencia tenga que pasar por el probate ante el tribunal del estado.
passo-us-3 = Avisa a la Social Security, a los bancos, a los empleadores y a las aseguradoras. No uses las contraseñas de esta guía para mover dinero: eso le corresponde al albacea.
passo-jp-1 = La declaración de defunción se presenta en el ayuntamiento en un plazo de 7 días; reúne el registro familiar (koseki) y los demás documentos.
passo-jp-2 = La renuncia a la herencia o la aceptación a beneficio de inventario se hacen, por regla general, en un plazo de 3 meses, y la declaración del impuesto de sucesiones en un plazo de 10 meses. Consulta a un escribano judicial (shihō shoshi) o a un asesor fiscal.
passo-jp-3 = Avisa a los bancos y a las aseguradoras. No uses las contraseñas de esta guía para operar con cuentas bancarias.
passo-outro-1 = Pide el certificado de defunción y varias copias.
passo-outro-2 = Averigua si hay testamento y quién puede encargarse de los bienes, con un abogado o un notario del país.
passo-outro-3 = Avisa a los bancos y a las aseguradoras. No uses las contraseñas de esta guía para operar con cuentas bancarias.
passo-depois = Después, sigue las cuentas de esta guía una por una: cancela los cobros, descarga lo que haya que conservar y pide la cuenta conmemorativa o la eliminación por la vía oficial de cada servicio.

## Guía para la familia (página para imprimir)
guia-sem-nome = (sin nombre)
guia-titulo-pagina = Guía para la familia · { $nome } · { $data }
guia-titulo = Guía para la familia de { $nome }
guia-sub = { $app } · preparada por { $nome } · actualizada el { $data }
guia-aviso-1 = Esta guía reúne lo que la persona dejó anotado para ayudar a la familia.
guia-aviso-nao-testamento = No es un testamento
guia-aviso-2 = ni sustituye a un abogado ni a un notario: los bienes y el dinero se rigen por la ley del país.
guia-aviso-senhas = Contiene contraseñas.
guia-aviso-senhas-2 = Guárdala en papel, en un lugar seguro, y no envíes fotos ni copias por mensaje.
guia-primeiros-passos = Primeros pasos ({ $pais })
guia-desejos = Deseos y mensajes
guia-quem-chamar = A quién llamar
guia-col-nome = Nombre
guia-col-relacao = Relación
guia-col-contato = Contacto
guia-col-notas = Notas
guia-tem-cartao = tiene una tarjeta del kit
guia-contas = Cuentas y qué hacer con cada una
guia-col-servico = Servicio
guia-col-o-que-fazer = Qué hacer
guia-col-detalhes = Detalles
guia-login = Usuario
guia-senha = Contraseña
guia-acesso = Acceso y recuperación
guia-custo = Coste
guia-cuida = a cargo de { $nome }
guia-cobrancas = Cobros que hay que cancelar
guia-cobrancas-fatura = Revisa también los extractos de la tarjeta de crédito de los últimos meses: ahí aparecen las suscripciones que se hayan quedado fuera.
guia-documentos = Documentos y dónde están
guia-col-documento = Documento
guia-col-onde = Dónde está
guia-mensagens = Mensajes
guia-para-todos = Para todos
guia-como-abrir = Cómo abrir la caja fuerte completa
guia-arquivo-cifrado = Las notas completas están en un archivo cifrado de Vorlen Devevi (termina en .legado).
guia-abre-com-cartoes = Se abre con { $minimo } de las { $total } tarjetas del kit { $kit }, que están en manos de los guardianes de la lista de arriba.
guia-abre-com-senha = Se abre con la contraseña de la persona.
guia-instale = Para abrirlo, instala Vorlen Devevi desde { $site } y elige «Abrir un legado digital».
guia-gerado = Generada por { $app } el { $data }. La aplicación no envía nada a nadie; este archivo lo guardó la propia persona.

## Tarjetas de los guardianes (página para imprimir, una tarjeta por hoja)
cartoes-titulo-pagina = Tarjetas del kit { $kit } · { $rotulo }
cartoes-titulo = Tarjeta { $n } de { $total } · { $rotulo }
cartoes-sub = Kit { $kit } · se abre con { $minimo } tarjetas · creado el { $data }
cartoes-para = para { $nome }
cartoes-passo-1 = Guarda esta tarjeta en papel, en un lugar seguro. No le hagas fotos, no la envíes por mensaje y no la guardes en el correo electrónico.
cartoes-passo-2 = Por sí sola no abre nada. Con { $minimo } tarjetas del mismo kit y el archivo .legado, la familia abre las notas de { $rotulo }.
cartoes-passo-3 = Cuando haga falta, instala Vorlen Devevi desde { $site }, elige «Abrir un legado digital», selecciona el archivo .legado y escribe las tarjetas.
cartoes-passo-4 = Si recibes una tarjeta nueva de esta misma caja fuerte, rompe esta.
