# Vorlen Devevi's service catalogue: each service's official legacy feature,
# what to set up during your lifetime and what the family asks the service for afterwards.
# One group per service, in catalogue order. No message takes arguments.

## Google (Gmail, Photos, Drive, YouTube)
servico-google-nome = Google (Gmail, Photos, Drive, YouTube)
servico-google-recurso = Inactive Account Manager
servico-google-vida-1 = In your Google Account, under Data and privacy, look for the option to make a plan for your digital legacy: that is the Inactive Account Manager.
servico-google-vida-2 = Choose how long the account must go unused before it counts as inactive (3 to 18 months) and check your recovery phone and email: Google warns you before the time runs out.
servico-google-vida-3 = Add up to 10 people and choose what each of them may download (Photos, Drive, Gmail and more). They get a link to download that data, never the password or access to the account.
servico-google-vida-4 = Decide whether Google should delete the account afterwards and, if you like, set an automatic reply in Gmail. Note in this vault whom you chose and what each person receives.
servico-google-familia-1 = If a plan was made, the chosen people get an email from Google when the inactivity period ends. They have three months to download the data.
servico-google-familia-2 = Without a plan, the family uses Google's form for a deceased user's account: to close the account, to get funds left in it, or to obtain data. Google asks for the death certificate; the account's content is released only on a US court order, and the password is given to no one.
servico-google-nota = Signing in with the password in this vault counts as activity and restarts the inactivity period. Google may also delete personal accounts that have been unused for two years: download early whatever should be kept (Google Takeout).

## Apple (iCloud, iPhone, Mac)
servico-apple-nome = Apple (iCloud, iPhone, Mac)
servico-apple-recurso = Legacy Contact
servico-apple-vida-1 = On your iPhone or iPad, open Settings, tap your name and look for Legacy Contact in the sign-in and security section (on a Mac, in System Settings). Two-factor authentication must be on and the system up to date.
servico-apple-vida-2 = Choose one or more people you trust (they do not need an Apple device). For each one, Apple creates an access key: send it through Messages, or print it and hand it over.
servico-apple-vida-3 = Keep a copy of the access key in this vault. Without the key and the death certificate, the contact cannot request access.
servico-apple-vida-4 = The contact will be able to see photos, messages, notes, files, contacts, calendars and device backups stored in iCloud. They do not get the passwords in iCloud Keychain, nor purchased movies, music and books.
servico-apple-familia-1 = The Legacy Contact requests access on Apple's Digital Legacy page (or under Legacy Contact in the settings of an Apple device), with the access key and the death certificate. Once approved, they get a special account to see the data for three years; then the account is deleted for good. The approval also removes Activation Lock from the person's devices.
servico-apple-familia-2 = Without a Legacy Contact, Apple releases the data only with a court order. To have the account simply deleted, the family can ask Apple with the death certificate.
servico-apple-nota = The iPhone passcode and the Mac password do not pass to the Legacy Contact. If you want the family to use the devices and what is only on them, leave those codes noted in this vault.

## Facebook
servico-facebook-nome = Facebook
servico-facebook-recurso = Legacy contact
servico-facebook-vida-1 = On Facebook, open Settings and look for Memorialization (today it sits in Accounts Center, under Personal details, in the account ownership and control section). Choose a Facebook friend as your legacy contact.
servico-facebook-vida-2 = Decide whether your legacy contact may download a copy of what you shared. If you prefer, choose there to have the account deleted after your death instead of memorialized.
servico-facebook-vida-3 = The legacy contact acts only once the account is memorialized: they can pin a post, change the profile and cover photos and request the account's removal. They cannot sign in to the account or read your messages.
servico-facebook-familia-1 = Ask for the account to be memorialized through Facebook's form, with proof of death (an obituary, a news item or the death certificate).
servico-facebook-familia-2 = To remove the account instead, a close relative or the executor makes the special request for a deceased person's account, with the death certificate and a document showing the relationship or the authority over the estate.

## Instagram
servico-instagram-nome = Instagram
servico-instagram-recurso = Memorialization (requested by the family)
servico-instagram-familia-1 = Request memorialization through Instagram's form, with proof of death such as an obituary or a news item. The profile stays visible as a memorial and no one can sign in to the account any more.
servico-instagram-familia-2 = A close relative can ask for the account to be removed instead, with the death certificate and proof of the relationship (such as the person's birth certificate) or of being the legal representative.
servico-instagram-nota = Instagram has no legacy contact and hands the account and its messages to no one. Note here whether you prefer a memorial or removal; for the family to keep your photos, download a copy while you can (Accounts Center, Your information and permissions, Download your information).

## Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-nome = Microsoft (Outlook, OneDrive, Xbox)
servico-microsoft-recurso = OneDrive Digital legacy
servico-microsoft-vida-1 = Sign in at onedrive.com with your Microsoft account, open Settings and then Digital legacy. Invite a trusted contact: they need a Microsoft account and must accept the invitation.
servico-microsoft-vida-2 = Once the contact has accepted, choose Get code and hand the code to them safely (on paper, for example). Keep a copy in this vault: without the code, the contact cannot request access.
servico-microsoft-vida-3 = After your death, the contact gets read-only access to your OneDrive files and photos. Outlook mail is not included, and no one gets the account password.
servico-microsoft-familia-1 = The trusted contact opens Digital legacy in OneDrive, chooses Request access and enters the code. After 72 hours, they get read-only access to the OneDrive files and photos; the Outlook mail is left out.
servico-microsoft-familia-2 = Without Digital legacy set up, Microsoft generally gives the account's content to no one. In Germany, heirs may contact Microsoft's support with the certificate of inheritance (Erbschein), the death certificate and identity documents; elsewhere the content is released only on a court order, and not always.
servico-microsoft-familia-3 = Do not wait: Outlook.com and OneDrive are frozen after 1 year without sign-in, and their mail and files are deleted shortly after; the Microsoft account itself is closed after 2 years. To stop the payments (Microsoft 365, Xbox Game Pass) when no one can sign in, contact the card issuer or the bank.
servico-microsoft-nota = Digital legacy does not include Outlook mail. If you want the family to reach it, leave in this vault the account password and how to pass two-step verification (authenticator app or recovery codes).

## LinkedIn
servico-linkedin-nome = LinkedIn
servico-linkedin-recurso = Request to memorialize or close
servico-linkedin-familia-1 = Anyone may report the death through LinkedIn's deceased member form, with the profile link, the date of death and an obituary. The profile is then memorialized.
servico-linkedin-familia-2 = Only a person authorized to act for the estate may have the account closed, with a court-issued document (letters of administration, letters testamentary or letters of representation, or another court order). Wills, powers of attorney and identity documents are not accepted. No one is given access to the account.

## WhatsApp
servico-whatsapp-nome = WhatsApp
servico-whatsapp-recurso = No legacy feature
servico-whatsapp-familia-1 = WhatsApp has no legacy feature and no request for the family: it gives no access to the account or the chats. The chats live on the phone and its backup (Google Drive or iCloud); to keep them, the family needs the unlocked phone.
servico-whatsapp-familia-2 = The account is deleted by itself after about 120 days without a connection. If the phone line is cancelled, the number may go to someone else: save beforehand whatever should be kept.
servico-whatsapp-nota = Leave noted in this vault the phone's unlock code and, if the backup is end-to-end encrypted, its password or 64-digit key: without them, no one can read the chats.

## PayPal
servico-paypal-nome = PayPal
servico-paypal-recurso = Closure by the family
servico-paypal-familia-1 = Only the executor or administrator of the estate may ask. They send PayPal a cover sheet (the deceased account holder, their own contact details and the wish to close the account), the death certificate, the legal document or will naming them (such as a grant of probate or letters of administration), their own ID and a letter saying what to do with the balance.
servico-paypal-familia-2 = PayPal gives no one access to the account. It closes the account and pays the balance to the linked bank account, to an account of the executor or by bank transfer, as the letter asks.

## Bitwarden
servico-bitwarden-nome = Bitwarden
servico-bitwarden-recurso = Emergency access
servico-bitwarden-vida-1 = In the Bitwarden web vault, open Settings and then Emergency access (a feature of the paid plans, such as Premium). Invite as a trusted contact someone who has a Bitwarden account, even a free one, on the same server region as yours.
servico-bitwarden-vida-2 = Choose the kind of access, only viewing your items or taking over the account (the person sets a new master password and keeps the vault), and the wait time in days. The person accepts the invitation and you confirm them.
servico-bitwarden-vida-3 = When the contact requests access, Bitwarden tells you by email; if you do not reject it within the wait time, access is granted. Only the items of your individual vault are included, not those of organizations.
servico-bitwarden-familia-1 = The contact signs in to the Bitwarden web vault, goes to Settings, Emergency access, and requests access; after the wait time, they view or take over the vault, as agreed. Without that access, not even Bitwarden can open the vault.

## 1Password
servico-1password-nome = 1Password
servico-1password-recurso = Emergency Kit
servico-1password-vida-1 = Download your Emergency Kit: sign in at 1Password.com, open the menu with your name and ask for the kit (or in the account settings of the app). It is a PDF with the sign-in address, your email and your Secret Key.
servico-1password-vida-2 = Print the kit, write your account password in the space for it and keep it where the family will find it. Whoever holds the kit can open all your vaults: keep it as carefully as your important papers.
servico-1password-vida-3 = If you change the account password or the Secret Key, print a new kit. Note in this vault where the kit is and, if you use two-factor authentication in 1Password, how to pass it.
servico-1password-familia-1 = With the Emergency Kit, the family signs in at the kit's sign-in address (or in the 1Password app) with the email, the Secret Key and the account password. Without the Secret Key and the password, not even 1Password can open the vaults.
