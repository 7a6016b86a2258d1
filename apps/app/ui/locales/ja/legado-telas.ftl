# Vorlen Devevi の画面の日本語テキスト。
# タイトルバー、メニュー、入口、ホーム、アカウント、書類、人、メッセージ、
# 家族用のキット、公式機能、ガイド、設定、ファイルの画面、エラー。
# 1行に1メッセージ：キー = テキスト。{ $name } は表示するときに値に置き換わります。
# 7つのメッセージは数によって変わります。1行に1つの形があり、* の付いた形がそれ以外のすべてに使われます。

## タイトルバー
tb-cifrado = このパソコンで暗号化された金庫
tb-idioma = 言語
tb-trancar = ロック
tb-tema = ライト/ダークテーマ
tb-minimizar = 最小化
tb-maximizar = 最大化

## いくつもの画面で使う言葉
fechar = 閉じる
abrir = 開く
salvar = 保存
salvo = 保存しました。
cancelar = キャンセル
apagar = 削除
editar = 編集
mostrar = 表示
esconder = 隠す
senha = パスワード
notas = メモ
onde-mora = 住んでいる国
onde-mora-ajuda = ガイドで家族に示す「最初にすること」が決まります。
cartao-n = カード{ $n }
cartao-n-dica = カード{ $n }：XXXXXX-XXXXXX-...
mais-um-cartao = カードをもう1枚

## サイドメニュー
nav-secoes = セクション
nav-inicio = ホーム
nav-inicio-leitura = 本人が残したこと
nav-inicio-pronto = { $n }%完了
nav-contas = アカウント
nav-contas-sub = { $n ->
    [0] まだ記録なし
   *[other] { $n }件を記録
}
nav-documentos = 書類と財産
nav-documentos-sub = 書類の保管場所
nav-pessoas = 人
nav-pessoas-sub = 連絡する人と保管者
nav-mensagens = メッセージと願い
nav-mensagens-sub = 残される人への言葉
nav-kit = 家族用のキット
nav-kit-desatualizado = コピーが古くなっています
nav-kit-cartoes = { $total }枚中{ $minimo }枚で開く
nav-kit-sem = まだ作っていません
nav-recursos = 公式機能
nav-recursos-sub = Google、Appleなど
nav-guia = 印刷用ガイド
nav-guia-sub = 最初にすることも
nav-ajustes = 設定
nav-ajustes-sub = パスワード、名前、国
rail-versao = バージョン{ $versao } · 10分間操作がないと自動でロック

## 入口（ロックされた金庫）
ent-trancado = 金庫はロックされています
ent-abra-com-senha = パスワードで開いてください
ent-mudado-em = 変更日：{ $data }
ent-kit = キット{ $kit }（{ $total }枚中{ $minimo }枚）
ent-sem-kit = 家族用のキットなし
ent-esqueci = パスワードを忘れた場合
ent-novo-cofre = 新しい金庫
ent-para-comecar = はじめに
ent-criar-titulo = 家族が知る必要のあることを整理しましょう
ent-criar-lead = アカウント、パスワード、書類、連絡する人、そしてそれぞれをどうしてほしいかを、このパソコンの暗号化された金庫にまとめます。誰が開けられるかは、あなたが決めます。
ent-seu-nome = あなたの氏名
ent-nome-cofre = 金庫の名前（パスワードなしで表示されます）
ent-nome-cofre-ajuda = ここには秘密のことを書かないでください。
ent-nome-cofre-dica = ○○のレガシー
ent-senha-min = パスワード（{ $n }文字以上）
ent-senha-dica = 例：あなたにしか思いつかない4つの単語の組み合わせ
ent-repita = パスワードをもう一度
ent-nem-a-vorlen = Vorlenでさえ金庫を開けることはできません。パスワードを忘れたら、開けられるのは家族用のキットのカードだけです。金庫を作ったら、すぐにキットも作ってください。
ent-senhas-diferentes = パスワードが一致しません。
ent-criar = 金庫を作る
ent-para-familia = ご家族の方へ
ent-outro-computador = 別のパソコン
ent-abrir-legado = レガシーを開く
ent-trazer-cofre = 金庫を移す
ent-abrir-legado-lead = .legadoファイルを選び、保管者のカードを入力してください（パスワードを預かっている場合はパスワードでもかまいません）。コピーは閲覧専用で開きます。
ent-trazer-lead = 保存しておいた.legadoのコピーを選び、パスワードを入力してください。以後、金庫はこのパソコンにも置かれます。
ent-trocar-arquivo = ファイルを変える
ent-escolher-arquivo = .legadoファイルを選ぶ
ent-cartoes = 保管者のカード
ent-cartoes-ajuda = ハイフンはあってもなくてもかまいません。カードは1枚ずつアプリが確認します。
ent-ou-senha = またはパスワード
ent-senha-cofre = 金庫のパスワード
ent-nova-senha = カードで新しいパスワードを設定
ent-nova-senha-lead = キット{ $kit }のカードを{ $minimo }枚入力し、新しいパスワードを決めてください。カードはそのまま使えます。
ent-senha-nova = 新しいパスワード
ent-repita-curto = もう一度
ent-trocar-e-abrir = パスワードを変えて開く
ent-meus-cofres = 自分の金庫
ent-link-familia = レガシーを開く（ご家族の方）
ent-link-criar = 金庫を作る
ent-link-trazer = 別のパソコンから移す

## 閲覧専用（家族がカードで開いたとき）
leitura-bar = カードで開いた閲覧専用の表示です。ファイルは何も変更されません。すべてを印刷するには「印刷用ガイド」を使ってください。

## ホーム
ini-passo-contas = アカウントを記録する
ini-passo-contas-sub = メール、スマートフォン、銀行、SNS、サブスクリプション。それぞれをどうするかも書きます。
ini-passo-documentos = 書類の場所を書く
ini-passo-documentos-sub = 権利証、保険証券、遺言書、銀行の貸金庫の開け方。
ini-passo-pessoas = 連絡する人を書く
ini-passo-pessoas-sub = 家族、弁護士、税理士。そして保管者を選びます。
ini-passo-recados = 言葉を残す
ini-passo-recados-sub = 願い、メッセージ、してほしくないこと。
ini-passo-kit = 家族用のキットを作る
ini-passo-kit-sub = 保管者に渡すカードと、決めた場所に置く暗号化されたコピー。
ini-titulo = 家族が知る必要のあること
ini-titulo-leitura = { $nome }さんが皆さんに残したこと
ini-lead = これがないと、家族はパスワードやアカウント、書類を探して何週間も過ごすことになります。今のうちに整理しておきましょう。金庫は、あなたのパスワードか、あなたが選んだ人たちのカードでしか開きません。
ini-lead-leitura = まず願いと「最初にすること」を読み、それからアカウントを一つずつ見ていってください。銀行のパスワードはお金を動かすためのものではありません。預金は相続の手続きを通して受け取ります。
ini-pronto = { $n }%完了
ini-revisei = 見直し済みにする
ini-ver-kit = キットを見る
ini-mais-lembretes = { $n ->
   *[other] ほかにアカウントのリマインダーが{ $n }件あります。
}
ini-stat-contas = { $n ->
   *[other] アカウント
}
ini-stat-documentos = { $n ->
   *[other] 書類
}
ini-stat-pessoas = { $n ->
   *[other] 人
}
ini-stat-guardioes = { $n ->
   *[other] 保管者
}
ini-desejos = 願いと伝言
ini-nao-testamento = Vorlen Deveviは遺言書ではありません。財産とお金はその国の法律に従います。金庫は、何がどこにあるかを家族が知るために使ってください。

## アカウント
con-titulo = 一つひとつのアカウントと、家族にしてほしいこと
con-titulo-leitura = アカウントとそれぞれの扱い
con-lead = まずはメインのメールアドレスとスマートフォンから。この2つがあれば、家族はほかのほとんどのアカウントを復旧できます。パスワードは任意です。保管場所だけを書いてもかまいません。
con-todas = すべて
con-nenhuma = まだアカウントが記録されていません。
con-cuida = 担当：{ $nome }
con-senha = パスワード：
con-acesso = アクセス：
con-custo = 費用：
con-mostrar = 表示
con-esconder = 隠す
con-anotar = アカウントを記録する
con-nova = 新しいアカウント
con-nova-sub = 金庫の中で暗号化されます。家族が見られるのは、カードで開いたときだけです。
con-tipo = 種類
con-conhecido = 既知のサービス（任意）
con-conhecido-ajuda = そのサービスの公式のレガシー機能を表示します。
con-nenhum = なし
con-nome-servico = サービス名
con-nome-servico-dica = Gmail、三井住友銀行、Netflix…
con-login = ログインID、メールアドレス、口座番号
con-senha-campo = パスワード、またはその保管場所
ajuda-senha = パスワードそのものでも、「パスワード管理アプリにある」「青いノートに書いてある」でもかまいません。
ajuda-senha-cripto = リカバリーフレーズ（12語または24語）か、その保管場所。これがないと、誰もコインを取り戻せません。
ajuda-senha-celular = スマートフォンとパソコンのロック解除コード。これがないと、家族は写真やほかのアプリへのアクセスを失うことがあります。
ajuda-senha-senhas = マスターパスワード、または緊急キットの保管場所。これがあれば、家族はほかのすべてにたどり着けます。
ajuda-senha-banco = 口座があることを家族に知らせるためのものです。預金は相続の手続きでしか引き出せません。あとでこのパスワードを使わないでください。
con-2fa = 2段階認証の手順
con-2fa-ajuda = どのスマートフォンにコードが届くか、復旧用コードはどこにあるか。
con-destino = アカウントをどうするか
con-quem-cuida = 担当する人
con-ninguem = 特になし
con-instrucoes = 指示
con-instrucoes-dica = 例：削除する前に写真をダウンロードする。事務所のウェブサイトは花子さんが引き継ぐ。
con-quanto-custa = 料金
con-quanto-custa-dica = 月額1,490円
con-pagina-oficial = 公式ページを開く
con-ja-configurei = 設定済み

## 書類
doc-titulo = 大切な書類の保管場所
doc-lead = スキャンする必要はありません。何があって、どこにあるかを書くだけです。引き出し、ファイル、法務局、件名を決めたメールなど。忘れられた生命保険は、家族が受け取れないままのお金です。
doc-nenhum = 書類はまだ記録されていません。
doc-anotar = 書類を記録する
doc-novo = 新しい書類
doc-campo-nome = 書類または財産
doc-campo-onde = 保管場所
doc-sugestao-1 = 遺言書
doc-sugestao-2 = 不動産の権利証
doc-sugestao-3 = 生命保険の保険証券
doc-sugestao-4 = 個人年金・iDeCo
doc-sugestao-5 = 車検証
doc-sugestao-6 = 戸籍謄本
doc-sugestao-7 = 銀行の貸金庫の鍵
doc-sugestao-8 = 会社の契約書

## 人
pes-titulo = 家族が連絡すべき人
pes-lead = 子ども、配偶者、きょうだい、弁護士、税理士、共同経営者。カードを渡す人には保管者の印を付けます。保管者は全員が同じ家に住んでいない、仲のよい人たちを選びましょう。
pes-ninguem = まだ誰も記録されていません。
pes-guardiao = 保管者
pes-anotar = 人を記録する
pes-nova = 新しい人
pes-nome = 名前
pes-relacao = 関係
pes-relacao-dica = 長女、弁護士…
pes-contato = 電話番号またはメールアドレス
pes-guardiao-check = 保管者：家族用のキットのカードを1枚受け取る

## メッセージと願い
msg-titulo = 知っておいてほしいこと
msg-lead = 葬儀のこと、臓器提供、ペット、写真、一人ひとりへの手紙。願いは遺言書ではありません。財産については遺言書が効力を持ちます。
msg-desejos = 願いと全体への伝言
msg-mensagens = メッセージ
msg-nenhuma = メッセージはありません。
msg-escrever = メッセージを書く
msg-mensagem = メッセージ
msg-para = 宛先
msg-para-todos = 皆さんへ
msg-titulo-campo = タイトル（任意）
msg-texto = 本文

## 家族用のキット
kit-titulo = あなたが開けなくなったとき、金庫を開けられる人
kit-lead = 金庫の鍵はカードに分けられ、保管者一人につき1枚ずつ渡します。カード1枚だけでは何も開けません。あなたが決めた枚数がそろうと、家族用のコピーが開きます。誰もあなたのパスワードを必要とせず、保管者が一人で中を見ることもできません。
kit-novos-titulo = キット{ $kit }のカード{ $n }枚
kit-novos-sub = カードが表示されるのは今だけです。アプリはカードを保存しません。印刷用に保存し、保管者一人ひとりに1枚ずつ手渡してください。
kit-para = { $nome }さんへ
kit-salvar-cartoes = 印刷用にカードを保存
kit-ja-imprimi = 印刷しました
kit-estado-titulo = キット{ $kit }：{ $total }枚中{ $minimo }枚で開く
kit-feito-em = { $data }に作成しました。
kit-ultima-copia = 家族用のコピーを最後に保存したのは{ $data }です。
kit-sem-copia = 家族用のコピーはまだありません。
kit-copia-velha = その後に金庫が変更されました。新しいコピーを保存してください。
kit-copia-em-dia = コピーは最新です。
kit-passo-1 = 保管者を選ぶ
kit-passo-1-sub = 「人」の画面で、保管者にする人に印を付けてください。
kit-passo-2 = カードを作り、手渡しする
kit-passo-2-sub = 紙のまま、家で保管。写真、メール、メッセージは使いません。
kit-passo-3 = 暗号化されたコピーを家族が見つけられる場所に保存する
kit-passo-3-sub = 引き出しの中のUSBメモリ、共有のクラウドフォルダ、または弁護士のもと。カードがなければ開きません。
kit-passo-4 = 何か変えたら、コピーを保存し直す
kit-passo-4-sub = カードはそのまま使えます。コピーが古くなると、アプリがお知らせします。
kit-fazer-novo = キットを作り直す
kit-montar = キットを作る
kit-salvar-copia = 家族用のコピーを保存
kit-novo-aviso = これ以降、古いキットのカードとコピーでは金庫を開けられなくなります。古いカードを回収して破棄してください。
kit-fazer-cartoes = カードを作る
kit-quantos = カードの枚数
kit-quantos-abrem = 開くのに必要な枚数
kit-sugestao = おすすめ：3枚作り、2枚で開く設定。保管者の一人がカードをなくしたり、いなくなったりしても、残りの二人で開けます。
kit-sua-senha = あなたのパスワード（確認のため）
kit-arquivo-cartoes = キット{ $kit }のカード
kit-cartoes-salvos = カードを{ $caminho }に保存しました。印刷して保管者一人ひとりに1枚ずつ渡し、ファイルは削除してください。
kit-copia-salva = コピーを{ $caminho }に保存しました。

## 公式機能
rec-titulo = 各サービスで生前に決めておけること
rec-lead = サービスによっては独自のレガシー機能があり、金庫が見つからなくても働きます。それ以外のサービスは、死亡証明書などの証明があって初めて家族に対応し、裁判所の命令が必要なこともあります。
rec-em-vida-chip = 生前に設定
rec-so-familia = 家族からの申請のみ
rec-em-vida = 生前に
rec-depois = その後、家族が
rec-configurar = 設定する
rec-pagina-familia = 家族向けのページ

## 印刷用ガイド
gui-titulo = すべてを1ページに。印刷もPDF保存もできます
gui-lead = その国で最初にすること、連絡する人、アカウントとそれぞれの扱い、書類、願い、メッセージ。ガイドはブラウザで開き、そこから印刷します。
gui-com-senhas = パスワードとコードを含める
gui-com-senhas-aviso = パスワードを含めると、その紙は金庫と同じ価値を持ちます。現金と同じように保管し、印刷したらファイルは削除してください。
gui-idioma = ガイドとカードは、ウィンドウ上部で選んだ言語（{ $idioma }）で作成されます。
gui-salvar = ガイドを保存
gui-primeiros-passos = 家族が最初にすること
gui-orientacoes = 一般的な案内であり、法的助言ではありません。その国の弁護士、司法書士、公証人に相談してください。
guia-arquivo = 家族へのガイド - { $nome }
guia-salvo = ガイドを{ $caminho }に保存しました。

## 設定
aj-seu-nome = あなたの名前
aj-trocar-senha = パスワードを変える
aj-senha-atual = 今のパスワード
aj-senha-nova = 新しいパスワード（{ $n }文字以上）
aj-cartoes-valem = キットのカードはそのまま使えます。
aj-senha-trocada = パスワードを変更しました。
aj-trocar = 変更
aj-apagar-cofre = このパソコンからこの金庫を削除
aj-apagar-titulo = { $rotulo }を削除しますか？
aj-apagar-sub = このパソコンから消えます。すでに渡したコピーとカードには影響しません。
aj-sua-senha = あなたのパスワード

## ファイルを選ぶ画面
dlg-escolher-legado = .legadoファイルを選んでください
dlg-tipo-legado = Vorlen Deveviの金庫
dlg-salvar-cartoes = 印刷用にカードを保存
dlg-salvar-copia = 家族用のコピーを保存
dlg-salvar-guia = 家族へのガイドを保存
dlg-tipo-html = ウェブページ（HTML）

## エラー
err-vazio = 名前が入力されていません。
err-nao-existe = その項目が見つかりません。削除された可能性があります。
err-disco = このパソコンで読み込みまたは書き込みができませんでした（{ $mensagem }）。
err-senha-errada = パスワードが違います。Caps Lockを確かめて、もう一度試してください。
err-senha-curta = パスワードは{ $minimo }文字以上にしてください。4つの単語をつないだフレーズなら、覚えやすく、推測されにくくなります。
err-arquivo-invalido = このファイルはVorlen Deveviの金庫ではありません（{ $mensagem }）。
err-cartao-invalido = 合わないカードがあります：{ $mensagem }。
err-poucos-cartoes = { $recebidos ->
    [0] このキットを開くにはカードが{ $minimo }枚必要ですが、正しく入力されたカードはありません。
   *[other] このキットを開くにはカードが{ $minimo }枚必要ですが、正しく入力されたのは{ $recebidos }枚です。
}
err-trancado = 金庫がロックされました。パスワードでもう一度開いてください。
err-so-leitura = このレガシーは閲覧専用で開いています。
err-endereco = 安全のため、アプリはカタログにあるアドレスしか開きません。
err-tela = この画面を表示できませんでした（{ $mensagem }）。
err-tela-cofre = 横のメニューで別のセクションを選ぶか、もう一度試すか、金庫をロックしてください。
err-tela-entrada = もう一度試すと、金庫の一覧を読み込み直します。
tentar-de-novo = もう一度試す
