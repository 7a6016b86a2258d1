# Catálogo de servicios de Vorlen Devevi: la función oficial de legado de cada servicio,
# lo que hay que configurar en vida y lo que la familia pide al servicio después.
# Un grupo por servicio, en el orden del catálogo. Ningún mensaje recibe argumentos.

## Google (Gmail, Fotos, Drive, YouTube)
servico-google-nome = Google (Gmail, Fotos, Drive, YouTube)
servico-google-recurso = Administrador de cuentas inactivas
servico-google-vida-1 = En tu cuenta de Google, en Datos y privacidad, busca la opción de hacer un plan para tu legado digital: es el Administrador de cuentas inactivas.
servico-google-vida-2 = Elige tras cuánto tiempo sin uso la cuenta pasa a estar inactiva (de 3 a 18 meses) y revisa el teléfono y el correo de recuperación: Google te avisa antes de que se cumpla el plazo.
servico-google-vida-3 = Añade hasta 10 personas y elige qué puede descargar cada una (Fotos, Drive, Gmail y otros). Reciben un enlace para descargar esos datos, nunca la contraseña ni el acceso a la cuenta.
servico-google-vida-4 = Decide si Google debe eliminar la cuenta después y, si quieres, deja una respuesta automática en Gmail. Anota en esta caja fuerte a quién elegiste y qué recibe cada persona.
servico-google-familia-1 = Si se hizo el plan, las personas elegidas reciben un correo de Google cuando termina el plazo de inactividad. Tienen tres meses para descargar los datos.
servico-google-familia-2 = Sin plan, la familia usa el formulario de Google para la cuenta de un usuario fallecido: pide cerrar la cuenta, recibir fondos que quedaron en ella u obtener datos. Google pide el certificado de defunción; el contenido de la cuenta solo se entrega con una orden judicial de Estados Unidos, y la contraseña no se la da a nadie.
servico-google-nota = Entrar en la cuenta con la contraseña de esta caja fuerte cuenta como actividad y hace que el plazo de inactividad vuelva a empezar. Además, Google puede eliminar cuentas personales sin uso durante dos años: descarga pronto lo que se quiera conservar (Google Takeout).

## Apple (iCloud, iPhone, Mac)
servico-apple-nome = Apple (iCloud, iPhone, Mac)
servico-apple-recurso = Contacto de legado
servico-apple-vida-1 = En el iPhone o iPad, abre Ajustes, toca tu nombre y busca Contacto de legado en la parte de inicio de sesión y seguridad (en el Mac, en Ajustes del Sistema). Hace falta tener activada la autenticación de doble factor y el sistema actualizado.
servico-apple-vida-2 = Elige una o más personas de confianza (no necesitan un dispositivo Apple). Para cada una, Apple genera una clave de acceso: envíasela por Mensajes o imprímela y entrégasela.
servico-apple-vida-3 = Guarda una copia de la clave de acceso en esta caja fuerte. Sin la clave y sin el certificado de defunción, el contacto no puede solicitar el acceso.
servico-apple-vida-4 = El contacto podrá ver fotos, mensajes, notas, archivos, contactos, calendarios y copias de seguridad de los dispositivos guardados en iCloud. No recibe las contraseñas del llavero de iCloud ni las películas, la música y los libros comprados.
servico-apple-familia-1 = El contacto de legado solicita el acceso en la página de legado digital de Apple (o en Contacto de legado, en los ajustes de un dispositivo Apple), con la clave de acceso y el certificado de defunción. Aprobada la solicitud, recibe una cuenta especial para ver los datos durante tres años; después, la cuenta se elimina para siempre. La aprobación también quita el Bloqueo de activación de los dispositivos de la persona.
servico-apple-familia-2 = Sin contacto de legado, Apple solo entrega los datos con una orden judicial. Para solo eliminar la cuenta, la familia puede pedirlo a Apple con el certificado de defunción.
servico-apple-nota = El código del iPhone y la contraseña del Mac no pasan al contacto de legado. Si quieres que la familia use los dispositivos y lo que solo está en ellos, deja esos códigos anotados en esta caja fuerte.

## Facebook
servico-facebook-nome = Facebook
servico-facebook-recurso = Contacto de legado
servico-facebook-vida-1 = En Facebook, abre la Configuración y busca Conmemoración (hoy está en el Centro de cuentas, en Datos personales, en la parte de propiedad y control de la cuenta). Elige como contacto de legado a un amigo de Facebook.
servico-facebook-vida-2 = Decide si tu contacto de legado puede descargar una copia de lo que compartiste. Si lo prefieres, elige allí que la cuenta se elimine después de tu muerte en vez de convertirse en conmemorativa.
servico-facebook-vida-3 = El contacto de legado solo actúa cuando la cuenta ya es conmemorativa: fija una publicación, cambia la foto del perfil y la de portada y puede pedir que se elimine la cuenta. No entra en la cuenta ni lee tus mensajes.
servico-facebook-familia-1 = Pide que la cuenta se convierta en conmemorativa con el formulario de Facebook, con una prueba del fallecimiento (una esquela, una noticia o el certificado de defunción).
servico-facebook-familia-2 = Para eliminar la cuenta en vez de eso, un familiar cercano o el albacea hace la solicitud especial para la cuenta de una persona fallecida, con el certificado de defunción y un documento que acredite el parentesco o la representación de la herencia.

## Instagram
servico-instagram-nome = Instagram
servico-instagram-recurso = Conmemoración (la pide la familia)
servico-instagram-familia-1 = Pide la conmemoración con el formulario de Instagram, con una prueba del fallecimiento, como una esquela o una noticia. El perfil sigue visible como cuenta conmemorativa y ya nadie puede entrar en ella.
servico-instagram-familia-2 = Un familiar cercano puede pedir que se elimine la cuenta en vez de conmemorarla, con el certificado de defunción y una prueba del parentesco (como el certificado de nacimiento de la persona) o de ser su representante legal.
servico-instagram-nota = Instagram no tiene contacto de legado y no entrega la cuenta ni los mensajes a nadie. Anota aquí si prefieres la conmemoración o la eliminación; para que la familia conserve tus fotos, descarga una copia en vida (Centro de cuentas, Tu información y permisos, Descargar tu información).

## Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-nome = Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-recurso = Legado digital de OneDrive
servico-microsoft-vida-1 = Inicia sesión en onedrive.com con tu cuenta Microsoft, abre Configuración y luego Legado digital. Invita a un contacto de confianza: necesita una cuenta Microsoft y tiene que aceptar la invitación.
servico-microsoft-vida-2 = Cuando el contacto acepte, elige Obtener código y entrégale el código de forma segura (en papel, por ejemplo). Guarda una copia en esta caja fuerte: sin el código, el contacto no puede solicitar el acceso.
servico-microsoft-vida-3 = Después de tu muerte, el contacto tendrá acceso de solo lectura a los archivos y fotos de OneDrive. El correo de Outlook queda fuera, y nadie recibe la contraseña de la cuenta.
servico-microsoft-familia-1 = El contacto de confianza abre Legado digital en OneDrive, elige Solicitar acceso e introduce el código. Pasadas 72 horas, recibe acceso de solo lectura a los archivos y fotos de OneDrive; el correo de Outlook queda fuera.
servico-microsoft-familia-2 = Sin el legado digital configurado, Microsoft por lo general no entrega el contenido de la cuenta a nadie. En Alemania, los herederos pueden dirigirse al soporte de Microsoft con el certificado sucesorio (Erbschein), el certificado de defunción y documentos de identidad; en los demás países, el contenido solo se entrega con una orden judicial, y no siempre.
servico-microsoft-familia-3 = No esperes: Outlook.com y OneDrive se congelan tras 1 año sin inicios de sesión, y sus correos y archivos se eliminan poco después; la cuenta Microsoft se cierra tras 2 años. Para detener los cobros (Microsoft 365, Xbox Game Pass) cuando nadie puede entrar, acude al emisor de la tarjeta o al banco.
servico-microsoft-nota = El legado digital no incluye el correo de Outlook. Si quieres que la familia llegue a él, deja en esta caja fuerte la contraseña de la cuenta y cómo superar la verificación en dos pasos (aplicación de autenticación o códigos de recuperación).

## LinkedIn
servico-linkedin-nome = LinkedIn
servico-linkedin-recurso = Solicitud de conmemoración o cierre
servico-linkedin-familia-1 = Cualquier persona puede comunicar el fallecimiento con el formulario de miembro fallecido de LinkedIn, con el enlace del perfil, la fecha del fallecimiento y una esquela. El perfil pasa a ser conmemorativo.
servico-linkedin-familia-2 = Solo una persona autorizada para actuar en nombre de la herencia puede pedir el cierre de la cuenta, con un documento emitido por un tribunal que le dé ese poder (una resolución u orden judicial). No se aceptan testamentos, poderes ni documentos de identidad. Nadie recibe acceso a la cuenta.

## WhatsApp
servico-whatsapp-nome = WhatsApp
servico-whatsapp-recurso = Sin función de legado
servico-whatsapp-familia-1 = WhatsApp no tiene función de legado ni solicitud para la familia: no da acceso a la cuenta ni a los chats. Los chats están en el móvil y en su copia de seguridad (Google Drive o iCloud); para conservarlos, la familia necesita el móvil desbloqueado.
servico-whatsapp-familia-2 = La cuenta se elimina sola tras unos 120 días sin conexión. Si se da de baja la línea del móvil, el número puede pasar a otra persona: guarda antes lo que quieras conservar.
servico-whatsapp-nota = Deja anotado en esta caja fuerte el código de desbloqueo del móvil y, si la copia de seguridad tiene cifrado de extremo a extremo, su contraseña o su clave de 64 dígitos: sin ellos, nadie puede leer los chats.

## PayPal
servico-paypal-nome = PayPal
servico-paypal-recurso = Cierre por la familia
servico-paypal-familia-1 = Solo el albacea o el administrador de la herencia puede pedirlo. Envía a PayPal una hoja de presentación (el titular fallecido, sus propios datos de contacto y la petición de cierre), el certificado de defunción, el documento que lo designa (declaración de herederos o testamento), su documento de identidad y una carta que diga qué hacer con el saldo.
servico-paypal-familia-2 = PayPal no da acceso a la cuenta a nadie. Cierra la cuenta y envía el saldo a la cuenta bancaria vinculada, a una cuenta del albacea o por transferencia bancaria, según indique la carta.

## Bitwarden
servico-bitwarden-nome = Bitwarden
servico-bitwarden-recurso = Acceso de emergencia
servico-bitwarden-vida-1 = En la caja fuerte web de Bitwarden, abre Configuración y luego Acceso de emergencia (una función de los planes de pago, como Premium). Invita como contacto de confianza a alguien que tenga cuenta en Bitwarden, aunque sea gratuita, en la misma región de servidores que la tuya.
servico-bitwarden-vida-2 = Elige el tipo de acceso, solo ver tus elementos o tomar el control de la cuenta (la persona crea una nueva contraseña maestra y se queda con la caja fuerte), y el tiempo de espera en días. La persona acepta la invitación y tú la confirmas.
servico-bitwarden-vida-3 = Cuando el contacto solicita el acceso, Bitwarden te avisa por correo; si no lo rechazas dentro del tiempo de espera, el acceso se concede. Solo entran los elementos de tu caja fuerte personal, no los de organizaciones.
servico-bitwarden-familia-1 = El contacto entra en la caja fuerte web de Bitwarden, en Configuración, Acceso de emergencia, y solicita el acceso; pasado el tiempo de espera, ve o toma el control de la caja fuerte, según lo acordado. Sin ese acceso, ni siquiera Bitwarden puede abrirla.

## 1Password
servico-1password-nome = 1Password
servico-1password-recurso = Kit de emergencia
servico-1password-vida-1 = Descarga tu Kit de emergencia: inicia sesión en 1Password.com, abre el menú con tu nombre y pide el kit (o en la configuración de la cuenta, en la aplicación). Es un PDF con la dirección de inicio de sesión, tu correo y tu Clave secreta.
servico-1password-vida-2 = Imprime el kit, escribe en él la contraseña de la cuenta en el espacio indicado y guárdalo donde la familia lo encuentre. Quien tenga el kit abre todas tus cajas fuertes: guárdalo con el mismo cuidado que tus documentos.
servico-1password-vida-3 = Si cambias la contraseña de la cuenta o la Clave secreta, imprime un kit nuevo. Anota en esta caja fuerte dónde está el kit y, si usas verificación en dos pasos en 1Password, cómo superarla.
servico-1password-familia-1 = Con el Kit de emergencia, la familia inicia sesión en la dirección del kit (o en la aplicación de 1Password) con el correo, la Clave secreta y la contraseña de la cuenta. Sin la Clave secreta y la contraseña, ni siquiera 1Password puede abrir las cajas fuertes.
