# Vorlen Devevi の日本語テキスト。
# 国、アカウントの種類、リマインダー、エラー、家族が最初にすること、
# 家族へのガイド、保管者のカード。
# 1行に1メッセージ：キー = テキスト。{ $name } は表示するときに値に置き換わります。

## 住んでいる国
pais-br = ブラジル
pais-pt = ポルトガル
pais-es = スペイン
pais-fr = フランス
pais-de = ドイツ
pais-it = イタリア
pais-uk = イギリス
pais-us = アメリカ合衆国
pais-jp = 日本
pais-outro = その他の国

## アカウントの種類
categoria-email = メール
categoria-celular = スマートフォンとパソコン
categoria-senhas = パスワード管理
categoria-banco = 銀行とカード
categoria-investimento = 投資・年金・保険
categoria-cripto = 暗号資産
categoria-nuvem = クラウドの写真とファイル
categoria-rede = SNS
categoria-assinatura = サブスクリプション
categoria-compras = ショッピングと決済
categoria-governo = 行政と税金
categoria-trabalho = 仕事と会社
categoria-outro = その他

## アカウントをどうするか
destino-decidir = まだ決めていない
destino-memorial = 追悼アカウントにする
destino-apagar = アカウントを削除する
destino-transferir = 誰かに引き継ぐ
destino-baixar = 写真やファイルをダウンロードしてから削除する
destino-cancelar = 支払いを止める
destino-manter = そのままにする

## ホーム画面のリマインダー
aviso-revisar-primeira = 入力が終わったら、見直し済みにしてください。1年後にもう一度確認するよう、アプリがお知らせします。
aviso-revisar-de-novo = 最後の見直しは{ $data }でした。パスワードもアカウントも人も変わります。もう一度すべて確認してください。
aviso-sem-kit = あなた以外に金庫を開けられる人はいません。家族用のキットを作り、カードを保管者に渡してください。
aviso-kit-desatualizado = 家族用のコピーを最後に保存したあとで、金庫を変更しました。決めておいた場所に新しいコピーを保存してください（カードはそのまま使えます）。
aviso-cripto = { $servico }：リカバリーフレーズか、その保管場所の説明がなければ、家族はコインを取り戻せません。誰にもリセットできません。
aviso-sem-destino = { $servico }：このアカウントを家族がどうすればよいか決めてください。
aviso-recurso-oficial = { $servico }：このサービスには専用の機能（{ $recurso }）があります。設定して、ここにチェックを付けてください。

## 名前を付けなかったときの金庫の名前
rotulo-padrao = { $nome }のレガシー

## エラー
erro-vazio = 未入力の項目があります
erro-nao-existe = 見つかりません：{ $id }
erro-disco = 読み込みまたは書き込みができませんでした：{ $mensagem }
erro-senha-errada = パスワードが違います（またはファイルが変更されています）
erro-senha-curta = パスワードは{ $minimo }文字以上にしてください
erro-arquivo-invalido = このファイルはVorlen Deveviの金庫ではありません：{ $mensagem }
erro-cartao-invalido = 無効なカードです：{ $mensagem }
erro-poucos-cartoes = このキットを開くにはカードが{ $minimo }枚必要ですが、入力されたのは{ $recebidos }枚です
erro-trancado = 金庫はロックされています
erro-so-leitura = 閲覧専用で開いています
erro-endereco-nao-permitido = カタログにないアドレスです：{ $url }
erro-nao-e-pagina = このアプリのページではありません：{ $caminho }

## ファイルやカードが使えない理由（上のエラーの中に表示）
motivo-chave-tamanho = 鍵の長さが正しくありません
motivo-sem-kit = この金庫にはカードのキットがありません。パスワードでしか開けません
motivo-outro-kit = カード{ $cartao }はキット{ $kit_cartao }のものですが、この金庫はキット{ $kit }のものです
motivo-kit-refeito = このカードではこのコピーを開けません（コピーのあとでキットを作り直しましたか？）
motivo-formato = 不明な形式です
motivo-cofre-cheio = 金庫にはこれ以上の項目を追加できません
motivo-edicao-maxima = 金庫は最後の版番号に達したため、これ以上保存できません
motivo-versao-nova = このファイルは新しいバージョンのVorlen Deveviで作られています。アプリを更新してください
motivo-parametros = パスワードのパラメーターが想定外です
motivo-nonce = nonceの長さが正しくありません
motivo-quantos = カードは2〜{ $max }枚、必要な枚数は2から総数までの間で選んでください
motivo-kits-diferentes = カードが別々のキットのものです
motivo-tamanho-cartao = カードは英数字66文字ですが、このカードは{ $n }文字です
motivo-caractere = カードに使われない文字が含まれています (U?)
motivo-incompleto = カードが不完全です
motivo-conferencia = チェックが一致しません。各グループを正しく入力したか確認してください
motivo-cartao-versao = 新しいバージョンのアプリで作られたカードです
motivo-mal-formado = カードの形式が正しくありません
motivo-cofre-grande = 金庫が大きくなりすぎて、もう一度開けなくなります。長いテキストを短くするか削除してください
motivo-pasta-dos-cofres = ここはアプリ自身の金庫フォルダーです。別のフォルダーを選んでください
motivo-cartoes-do-kit = このページにはキットの{ $total }枚のカードを順番どおりに渡します。渡されたのは{ $n }枚です
motivo-cartao-longo = カードは最大{ $max }文字です
motivo-nome-longo = 保管者の名前は最大{ $max }文字です
motivo-cartao-fora-de-ordem = カード{ $n }の位置にカード{ $cartao }があります
motivo-argumentos-longos = このテキストは長すぎます。上限は{ $max } MBです

## 家族が最初にすること（国別の一般的な案内で、法的助言ではありません）
passo-br-1 = 民事登記所（cartório de registro civil）で死亡証明書を受け取ってください（登録は通常、葬儀社が行います）。銀行、保険会社、各種サービスから求められるので、写しを何通かもらっておきましょう。
passo-br-2 = 遺言があるか調べてください。ブラジル公証人協会（CENSEC）で、故人がどこかの公証役場で遺言を作成したかがわかります。
passo-br-3 = 遺産目録手続き（inventário）は、死亡から2か月以内に開始しなければなりません（民事訴訟法第611条）。相続人全員が合意し、全員が成人で行為能力がある場合は、公証役場で行えます。弁護士に相談してください。
passo-br-4 = 銀行、勤務先、INSS（国立社会保険院）、健康保険に連絡してください。このガイドのパスワードで銀行口座を操作しないでください。お金や財産は遺産目録手続きを通して扱われます。
passo-pt-1 = 死亡証明書を請求してください（死亡の登録は登記所〔conservatória〕で、通常は葬儀社が行います）。写しを何通かもらっておきましょう。
passo-pt-2 = 遺言があるか調べ、相続人の確定手続き（habilitação de herdeiros）を登記所、公証人、またはBalcão Heranças で行ってください。
passo-pt-3 = 死亡の翌月から数えて3か月目の末日までに、税務当局（Finanças）に死亡を届け出てください（印紙税 Imposto do Selo のため）。
passo-pt-4 = 銀行、社会保障機関（Segurança Social）、保険会社に連絡してください。このガイドのパスワードで銀行口座のお金を動かさないでください。
passo-es-1 = 身分登録所（Registro Civil）で死亡証明書を請求してください。写しを何通かもらっておきましょう。
passo-es-2 = 15営業日が過ぎたら、法務省に最終意思証明書（últimas voluntades）と生命保険加入証明書を請求してください。
passo-es-3 = 相続税は6か月以内に申告します。公証人か弁護士に相談してください。
passo-es-4 = 銀行と保険会社に連絡してください。このガイドのパスワードで銀行口座のお金を動かさないでください。
passo-fr-1 = 市役所（mairie）で死亡証明書を請求し、写しを何通かもらっておきましょう。
passo-fr-2 = 公証人に相談してください。公証人が遺言を探し、相続の手続きを進めます。
passo-fr-3 = 銀行、年金金庫、保険会社に連絡してください。このガイドのパスワードで銀行取引をしないでください。
passo-de-1 = 戸籍役場（Standesamt）で死亡証明書を請求し、写しを何通かもらっておきましょう。
passo-de-2 = 遺言書は遺産裁判所（Nachlassgericht）に提出しなければなりません。相続証書（Erbschein）の取得は公証人が手伝ってくれます。
passo-de-3 = 銀行、年金保険（Rentenversicherung）、保険会社に連絡してください。このガイドのパスワードで銀行取引をしないでください。
passo-it-1 = 市役所（Comune）で死亡証明書を請求し、写しを何通かもらっておきましょう。
passo-it-2 = 遺言があるかどうかは公証人が確認します。相続申告は12か月以内に提出しなければなりません。
passo-it-3 = 銀行、INPS（全国社会保障機関）、保険会社に連絡してください。このガイドのパスワードで銀行取引をしないでください。
passo-uk-1 = 死亡を登録し（通常、イングランドとウェールズでは5日以内、スコットランドでは8日以内）、死亡証明書の写しを何通か請求してください。
passo-uk-2 = Tell Us Once というサービスを使うと、政府の各機関にまとめて知らせることができます。
passo-uk-3 = 遺言執行者は、お金や財産を扱う前に検認（probate。スコットランドではconfirmation）が必要になることがあります。このガイドのパスワードでお金を動かさないでください。
passo-us-1 = 葬儀社に、認証された死亡証明書の写しを何通か頼んでください。
passo-us-2 = 遺言書と、そこで指名された遺言執行者（executor）を確認してください。遺産は州の裁判所で検認（probate）を受ける必要があるかもしれません。
passo-us-3 = 社会保障局（Social Security）、銀行、勤務先、保険会社に連絡してください。このガイドのパスワードでお金を動かさないでください。それは遺言執行者の役目です。
passo-jp-1 = 死亡届は7日以内に市区町村役場へ提出します。戸籍とその他の書類をそろえてください。
passo-jp-2 = 相続放棄や限定承認は原則として3か月以内、相続税の申告は10か月以内です。司法書士や税理士に相談してください。
passo-jp-3 = 銀行と保険会社に連絡してください。このガイドのパスワードで銀行口座を操作しないでください。
passo-outro-1 = 死亡証明書を請求し、写しを何通かもらっておきましょう。
passo-outro-2 = 遺言があるか、また誰が財産を管理できるかを、その国の弁護士や公証人と確認してください。
passo-outro-3 = 銀行と保険会社に連絡してください。このガイドのパスワードで銀行口座のお金を動かさないでください。
passo-depois = そのあと、このガイドのアカウントを一つずつ確認してください。支払いを止め、残しておきたいものをダウンロードし、各サービスの公式な方法で追悼アカウント化か削除を依頼してください。

## 家族へのガイド（印刷用ページ）
guia-sem-nome = （名前なし）
guia-titulo-pagina = 家族へのガイド · { $nome } · { $data }
guia-titulo = { $nome }の家族へのガイド
guia-sub = { $app } · 作成：{ $nome } · 更新日：{ $data }
guia-aviso-1 = このガイドには、家族の助けになるよう本人が書き残したことがまとめてあります。
guia-aviso-nao-testamento = これは遺言書ではありません。
guia-aviso-2 = また、弁護士や公証人の代わりにもなりません。財産とお金はその国の法律に従います。
guia-aviso-senhas = パスワードが含まれています。
guia-aviso-senhas-2 = 紙のまま安全な場所に保管し、写真や写しをメッセージで送らないでください。
guia-primeiros-passos = 最初にすること（{ $pais }）
guia-desejos = 願いと伝言
guia-quem-chamar = 連絡する人
guia-col-nome = 名前
guia-col-relacao = 関係
guia-col-contato = 連絡先
guia-col-notas = メモ
guia-tem-cartao = キットのカードを預かっています
guia-contas = アカウントとそれぞれの扱い
guia-col-servico = サービス
guia-col-o-que-fazer = すること
guia-col-detalhes = 詳細
guia-login = ログイン
guia-senha = パスワード
guia-acesso = アクセスと復旧
guia-custo = 費用
guia-cuida = 担当：{ $nome }
guia-cobrancas = 止める支払い
guia-cobrancas-fatura = ここ数か月のクレジットカードの明細も確認してください。この一覧に載っていないサブスクリプションが見つかります。
guia-documentos = 書類と保管場所
guia-col-documento = 書類
guia-col-onde = 保管場所
guia-mensagens = メッセージ
guia-para-todos = 皆さんへ
guia-como-abrir = 金庫全体を開く方法
guia-arquivo-cifrado = すべての記録は、Vorlen Deveviの暗号化されたファイル（名前の末尾が.legado）に入っています。
guia-abre-com-cartoes = このファイルは、キット{ $kit }のカード{ $total }枚のうち{ $minimo }枚で開けます。カードは上の一覧の保管者が持っています。
guia-abre-com-senha = このファイルは本人のパスワードで開けます。
guia-instale = 開くには、{ $site } からVorlen Deveviをインストールし、「レガシーを開く」を選んでください。
guia-gerado = { $app }で{ $data }に作成。アプリはどこにも何も送信しません。このファイルは本人が保存したものです。

## 保管者のカード（印刷用ページ、1枚に1カード）
cartoes-titulo-pagina = キット{ $kit }のカード · { $rotulo }
cartoes-titulo = { $total }枚中{ $n }枚目のカード · { $rotulo }
cartoes-sub = キット{ $kit } · { $minimo }枚で開く · 作成日：{ $data }
cartoes-para = { $nome }さんへ
cartoes-passo-1 = このカードは紙のまま安全な場所に保管してください。写真を撮ったり、メッセージで送ったり、メールに保存したりしないでください。
cartoes-passo-2 = このカードだけでは何も開けません。同じキットのカード{ $minimo }枚と.legadoファイルがそろうと、家族は{ $rotulo }の記録を開けます。
cartoes-passo-3 = 必要になったら、{ $site } からVorlen Deveviをインストールし、「レガシーを開く」を選び、.legadoファイルを選んでカードを入力してください。
cartoes-passo-4 = この金庫の新しいカードを受け取ったら、このカードは破棄してください。
