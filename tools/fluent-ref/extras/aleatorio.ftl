### Mensagens geradas ao acaso: seleções aninhadas, termos com argumentos, referências,
### atributos, escapes e recuo de várias linhas, para a comparação com a referência.

-t0 = { $n }

        w{ -t3() }
    .a = { m51.a }
    .b = { $g }
-t1 = { "\u00e9\U01F600\"" }{ $n }{ 21 ->
        [1000000] :	{ "\U01F600a" ->
                [two] 	عربي{ $n }:çãoعربيolá=
                         w
                *[1000000] { $total }{ "\u00e9" }{ "\\ção\U01F600" }{ -nada }
              }=
        *[0] { -t5.b ->
                *[m] { 8 }
                [zero] { $n }
                [f] xxolá{ m17.a }*y
                [21] { 4 }çãoolá
              }{ "a\"" ->
                [other] عربي
                [two] { m40 }olá  -1.5日本a.b1.5
                *[5] { -t4(n: "\U01F600") }{ $n }{ $falta }
              }
        [2] 日本-
        [other] { $n }=[x]xعربي
      }{ $falta ->
        *[0] ção-mundo日本{ $n }{ m5 }
        [two] { $n }1.5
             wa.b
        [zero] عربي[x]{ 2 ->
                [f] mundoolá
                       w
                [21]   x
                         w{ $total }{ $n }
                *[0] { m34.a }x#
                       w{ -t4() }{ $n }
                [two] x[x][x]

                     wx

                       w{ $n }
              }{ $total ->
                *[0] { m6 }{ $total }
                     w
              }{ $total ->
                [21] { 4 }
                [2] { "\U01F600\u00e9" }
                      w	->日本日本
                       wعربيx
                *[0] :#
                [many] =[x]*y[x]mundo
                [few] 1.5->عربي#{ $n }
              }
        [5] a.bmundo->  :
        [2] { $nome }
      }
-t2 = { "\u00e9\u00e9" ->
        [1000000] { $falta ->
                *[few] { 4 }{ $total }{ $falta }1.5

                       w
                [1] { -t2 }{ $n }çãoolá
                         w
                [m] { $n }->1.5	-oláção
                [many]   -=
                        w*y{ { $n } }{ 8 }
              }{ 1 ->
                [5] { 9 }x=[x]{ 6 }
                [few] { $n }{ $n }
                *[m] 	1.5
              }
        *[2] mundo*y:
             w#oláعربي{ 1 ->
                *[f] *yx
                         w{ -nada }
              }{ $n }
        [21] عربي={ 21 ->
                [5] { $n }
                [many] { m17.a }{ "\U01F600" }{ $total }  [x]

                          w
                *[two]   { $n }
                     w{ m2 }
              }
        [other] çãoعربي
                w[x]  a.b#çãoa.bx
                w
        [m] { $total ->
                *[two] { m5 }
                [many] :
                [f] { $n }
                [few] 日本*ya.b*y*y[x]
                [2] :mundo->{ { "" } }
              }{ $n }{ "" ->
                [one] { "a\\" }
                        w
                *[many] { $n }:*yx
              }
      }{ $total ->
        *[5] { $total ->
                *[1000000] :  { $g }
              }{ $nome ->
                [5] 日本x
                          w{ -t5(n: 1) }x#
                *[0] { -t6 }{ $n }
                         w{ m15 }->  1.5
                [21] { $total }çãomundoção*y
                [one] :xx:
                [two] { $n }
              }=
      }
    .a = { $n }{ $n }olá
-t3 = :	mundo{ 21 ->
        *[many] { $n }
      }1.5:	{ $falta ->
        [f] { "\\" }{ "" ->
                *[one] *y->
                [zero] { -t1() }*y	*y*y	
                [f]   	

                      wção{ $n }{ $n }
                     w
                [5] { nada }{ 1 }
                [two] mundoa.bx1.5:=ção日本
              }*y	1.5{ $n }
        [1] { "a\U01F600" ->
                *[one] [x]	

                        w{ "" }{ $g }
              }a.b={ m38 }
        [2] { $nome }-{ $total }mundoعربيção
        *[21] { 4 }1.5
        [two] *y{ $n ->
                [two] *ymundo->x
                       w:mundo
                [1] ->[x]
                     w
                *[5] { $total }{ -nada(caso: "\"ção") }
                      w*yolá
              }
      }
    .a = { { $falta } }{ $n }{ 7 }日本a.b=
-t4 = عربي日本  çãooláolá
    .b = { $n }
-t5 = 	  mundoolá{ 1.0 ->
        [few] { $g ->
                *[21] -{ m40 }
                [1] { -t5(caso: "ção") }
                         w
              }{ -t5 }
                w{ $g ->
                *[2] { -t7(nome: 0, g: 0) }{ 2 }
                [few] { $n }ção*yolá{ { $n } }{ $n }
                [f] { $n }x
                [many] olá:a.b{ $n }
              }
        [0] çãomundo
        *[21] { -nada() }
                w
        [zero] { $total }{ m34 }{ "\"\\" ->
                [few] { $n }{ m9.b }olá日本
                [5] a.b{ m8 }x日本mundo
                        w
                [f] { $falta }{ $n }

                          w
                *[21] [x]1.5x#olá1.5{ $nome }
                [many] { $nome }çãoção	:
              }
                  w
        [5] { 21 ->
                [2] { $n }
                [0] { m2 }{ "\\ção" }日本=
                *[few] { $n }{ $total }  :->
                [1] { "" }عربي{ $n }
              }  x  
      }{ -t5() }
    .b = -日本*y
           woláçãomundo-->x=
-t6 = { "\"\"" ->
        [zero] { -nada(g: "\U01F600\\") }  1.5
        *[0] *y
        [21] *y[x]a.b
             w{ m55 }
        [one] { m18 }
               w
      }
    .a = mundo{ 8 }{ "" ->
            *[many] { $n }{ $n }oláolá=

                     w
            [other] :
          }
          w
    .b = { -t6 }
          w{ m59 }
-t7 = ção{ 6 }{ m41 }
m0 = { { $n } }{ $nome }{ "\U01F600\U01F600\\" }#
m1 = { 6 }->{ $n ->
        *[21] mundoa.bx{ $n }
               w{ 21 ->
                [zero] 	:{ $n }mundo
                [many]   a.b{ m46 }
                       w
                [one] { 0 }:={ "\U01F600" }x=

                         w
                [2] mundo
                         wmundox{ -t0() }
                     w
                *[few] { -t4(g: 1, n: 5) }
                     w
              }

                  w
        [0] { "" ->
                [many] { $n }
                      w
                *[few] ->mundoعربي

                          w
              }
        [5] { -t3.a ->
                [two] { m22 }{ 6 }
                        w{ $n }
                *[5] *y1.5
              }
      }
m2 = { -t4(nome: "\"") }{ $g }->#ção{ $total }
    .a = { $nome }
m3 = عربيa.bmundo{ 1 ->
        [1] { $n }*y日本عربي:	#
        *[f] a.b	日本

              w{ $nome }

                  w{ 1 ->
                *[m] mundomundo
              }
        [many] :{ "\U01F600\\" }{ -t6 }
      }
m4 = 1.5=1.5
         w
    .a = { $g ->
            [m] a.b  #
            *[1] { m46 }

                     w{ "\U01F600" }{ -t6 }{ $falta }
            [two] { -nada() }{ $total }{ $n }
            [21] { -t3 }:
            [5] { $nome }

                  w:1.5[x]:1.5{ $n }
          }olá  :
m5 = mundo

         w  عربي{ "\U01F600" }عربي*y
m6 =
    w#-#
m7 =
    .a = { -t7 }a.b{ $n ->
            *[m] ->{ 2 ->
                    [one] عربيçãoçãoção--{ m44 }
                    [f] a.b[x]mundo{ $n }
                    *[m] 	a.b
                    [5] { m44 }->[x][x]
                            wção	
                            w
                  }عربي-日本:*ya.b
            [2] { -t2.b ->
                    [few] { 5 }[x]
                    *[other] { $n }
                          w日本*y->:a.b
                  }{ m17 }
          }{ $nome ->
            *[1000000] { $nome }{ $total ->
                    [f]   { "" }
                    *[1000000] 	日本
                    [zero] { $n }日本:[x]
                    [0] olá
                  }olá=x{ $falta ->
                    [f] { "\"\U01F600\u00e9" }{ -t1(g: 0, n: "a") }
                          wmundo	olá
                    [other] -=عربي##{ m42 }{ $n }
                    [m] { 4 }
                            w{ $n }1.5日本
                            w{ -t5 }
                             w
                    [0] { 1 }*y:olá
                    *[1] #x
                  }
          }
m8 =
    w{ $n }
      w
    .a = x{ "" ->
            [f] 			mundo
            [two] { -t5 }

                  w->
                  w:{ { $n } }
            [1] 1.5a.b日本  { $g }{ { -nada() } }
            [few] 	  x
            *[21] { $g }mundo{ 3 }{ -nada }
                  w
          }
m9 = { { $nome } }
    .b = olá=
m10 = { $n }	#
       w{ -t5.b ->
        *[other] { 5 }
      }
m11 = { { m19 } }=
    .b = { $total ->
            *[two] a.bعربيmundo
          }[x]1.5
m12 = ção
m13 =
    .a = { "a" }1.51.5*y
m14 =
    w{ $n }
    .a = { m15 }

              w{ -t7.a ->
            *[1] olá
            [2] { $falta }*y->*y::
            [21]   日本:
                  w	
            [one] { $n }
                  w{ "\U01F600a" }1.5:
                  w{ { $n } }
            [m] { $g }mundo
          }{ "\"a" ->
            *[1] =:[x]#*y
            [m] [x]  ção{ 5 }
                     w{ $n }
          }
          w
m15 = :-日本
m16 = *yção1.5{ m32 }{ $nome }{ -t1.a ->
        *[1000000] *y
        [21] { 0 }->{ -t6.a ->
                *[one] mundoعربي{ $n }
              }
               w{ $n }
        [2] { { -nada(g: 0) } }
        [m] عربي:{ 4 }{ m22 }1.5[x]
      }
m17 =
    wعربي*y
    .b = ção[x]
m18 =
    w{ { -t0() } }
m19 = { "\U01F600\\\u00e9" ->
        [2] { { -t4() } }x-{ -t7.a ->
                *[21] { $n }{ m54 }mundox

                      w
                [5] *y	-{ $falta }

                         w{ $n }

                      w#  :
              }{ $total ->
                [0] { m43 }
                [f] { m49 }#-olá  mundo#{ $g }
                *[other] 	->عربي
              }
               w
        *[f] { 1.0 ->
                [21] { $g }{ $n }{ "\U01F600" }
                *[1] { $n }
              }{ $n }*y  *y
             w{ $total ->
                *[m] ção
              }
        [two] 日本->
                w
        [other] =عربي->عربي-:
      }{ $n ->
        *[one] { -t4.b ->
                *[5] [x]1.5日本{ $n }{ $g }->
              }
      }{ "" }
m20 = { 2 ->
        [other] { $g ->
                *[1000000] { $n }
                     w
                [5] 	:a.b-->*y
              }

                w{ $total ->
                [0] ->a.b

                        w
                *[one] { 6 }{ 6 }x	
                [zero] { $n }mundoعربي[x]{ $n }{ $total }
                [21] { -t6(nome: "\"ção\\") }*y
                [few] { -nada(n: 4) }*y-#=عربي
              }
        [two] { $n }
        *[one] -

              w{ "\U01F600" }
                  w*y
        [0] { $falta ->
                *[two] mundo[x]
                [2] { "" }{ $n }{ "a" }{ m49.a }
                [few] #	
                [one] { -t4 }
                         w1.5olá  a.bxعربي
              }{ "" }
      }:{ $n }	a.b
    .a = { m42 }{ $n }日本*y{ "" }
m21 =
    .a = -[x]عربي  
m22 = { $g ->
        [5] { "\u00e9\U01F600" ->
                [1] { -t6(n: "\"\u00e9") }{ $n }
                *[many] { $n }=a.b{ m6.a }{ "a" }
                [two] { $total }{ $total }-:{ $g }
              }{ 2 }
                 w1.5a.b
                  wعربي
        *[m] { 1 ->
                *[other] { -t1 }[x]{ { $nome } }{ $n }
                [many] { -t4(caso: "\U01F600\U01F600", nome: 3) }  -عربي
                       w{ -t7 }
              }{ "\"" }x[x]	
      }
m23 = a.b	
       w
m24 =
    w{ "\U01F600" ->
        *[0] 	  [x]mundoa.b-
              wعربي#日本
                w{ "" }
      }{ m33 }{ 2 ->
        [many] { $falta ->
                [1] { 1 }
                [21] { $total }日本-->
                *[0] { -t1 }->->olá
                        w
                [many] { nada }{ m2.a }{ m45.b }
                [2] { $n }
                       wmundo  
                      w
              }{ "" }

                w{ $n }
               w[x]日本日本
        *[1000000] ção

               w{ $nome ->
                *[one] { m8 }{ m56 }mundo{ $g }
                      w
                [few] { $n }{ m54 }
                [5] ->x
                         w#x
              }{ "\U01F600a\u00e9" ->
                [1] *y{ "\U01F600\U01F600\U01F600" }->:#
                *[other] { -t2(n: 4) }{ "\u00e9" }
              }
               w
      }{ $n }
    .a = ->a.ba.bolá
    .b = { $total }
             w{ 1 ->
            *[1000000] 日本ção{ -t0 }{ { m59 } }
            [0] =1.5{ 0 }çãoa.b
          }#:{ $n }
             w
m25 = { "" ->
        [2] ->ção{ $n }	
              w
        *[f] 日本x::{ 4 }#	->
        [21] { "ção\U01F600" ->
                [many] xção1.5:[x]{ m10.a }  [x]

                        w
                [2] { $n }1.51.51.5{ 2 }
                         w
                *[m] { $n }1.5a.b*y:-
              }
              w{ $g ->
                [zero] { 0 }
                [1000000] { $falta }{ $falta }{ $total }=-
                *[m] *y	
                [few] :1.5x
                      w
              }x
        [m] { m42.a }
        [many] { 1.0 ->
                [21] { -nada(caso: "") }
                          w
                [other] [x]{ $g }
                *[many] 	:	{ 3 }{ m50.a }mundo->[x]
              }{ 1.0 ->
                *[21] { $n }
                          w日本-*yعربي	x
                [m] { m59.a }a.ba.b
                      w{ $n }
                         w日本#

                     w
                [zero] *y

                          w{ $n }日本
                [few] { m49 }
                [1] { $total }{ $n }

                       w{ $n }
                         w{ m6 }
              }
      }=olá{ -t2(nome: "\"", g: 0) }

        w##
m26 = *y日本:a.b-

          w{ $g }
m27 = { $n ->
        [1]   x
        *[two] { $total ->
                *[many]   mundo
              }{ "" ->
                [zero] mundo:
                [two] { $n }
                *[5] { "\"" }-	日本x*y
                [1000000] { $g }
                      w#{ $n }
                [2] 1.5	#
                        w
              }

             w:olá

               w{ $g }
      }=:x
m28 = { -nada() }

      w{ $n }{ $n }
m29 =
    .a = { 4 }{ -t4(caso: 5) }*y*y
m30 = { -t7() }{ $n }{ -t5.a ->
        [21] { m14 }{ $nome }	{ m13 }
               w
        [other] { "\U01F600\"" }{ $g ->
                *[many] xa.b
                        w{ m52 }{ $n }mundo1.5
              }
        *[2] { { $nome } }
               w
      }
m31 = { $total ->
        [2] a.bmundo#{ -t7(n: 0) }
                  w{ $n }

               w
        *[many] { -t1.a ->
                [zero]   
                         wolá{ $n }
                     w{ "\u00e9ção" }
                [m] { $n }#  { -t7() }{ $n }
                          w
                [0] -mundo
                *[other] { $falta }  mundoolá
                         w{ -t5(nome: "\U01F600") }{ -t6 }
              }{ $n }{ $falta ->
                *[21] :{ "ação" }
              }{ $g ->
                *[5] { "\u00e9\U01F600a" }{ $n }xعربي#
              }
        [few] { $n }{ 1.0 ->
                [many] { $n }
                      wx*y1.5عربي#->
                *[one] عربي#日本{ $n }
              }
        [zero] { $n ->
                *[two] çãox日本{ $n }mundo#日本:

                        w
                [many] { $n }{ $g }
              }

               w
      }mundo

     w{ -t7() }
m32 =
    w{ $n ->
        *[m] :->
                 w1.5
        [zero] { $total ->
                *[few] { -t6() }=  ção
                        w
              }{ 2 ->
                *[1] { $g }{ 3 }
                [zero] { "" }:a.b{ m9.b }	
              }{ "a\u00e9\"" }
        [1] { { $falta } }{ -t0.b ->
                [m] { { -t2 } }

                        w
                [f] { -t1(caso: 5) }  { m36.b }	
                         w
                *[5] 	[x]->#
                       w	  *y
                      w
                [zero] { 0 }{ -t3 }{ -t0(nome: 1, g: "") }
              }{ $g ->
                *[5] { $n }*y#x
                          w	
              }x	
        [5] =x	:{ $nome ->
                [21] #
                     w
                [0] =
                *[other] çãox{ $n }日本olá  
                        w
                [one] { -t5(caso: 3) }
                [5] { 1 }
              }
      }xx
    .a = { m49.b }çãoa.b*y#日本日本#->  
m33 =
    w{ m43 }{ 21 ->
        *[other] :mundo-->	
      }
m34 = a.b	{ $nome ->
        *[f] a.b

                 w
        [2] { $falta }日本=x*y->{ $total }
      }
m35 = { "\u00e9" ->
        [5] 日本{ $n }{ 1 }
        *[many] a.b	:
        [zero] { -t5.b ->
                *[f] { -nada() }

                       w{ { -t4 } }
              }{ $g ->
                [many] { "\u00e9ção\\" }#{ $total }
                *[one] { $nome }
                [two] { m0 }  { "\"a\"" }  
                [1000000] { -t1() }{ $n }
              }a.bmundo-=
      }日本{ $falta ->
        *[5] 1.51.5#a.b
        [other] -->
        [few] { $g }
        [2] =#->{ $n ->
                [5] #-=
                *[0] عربي1.5  olá[x]
                [many] xmundo{ $n }mundomundoolá
                [21] { $n }çãoção{ m31 }
                [few] 日本*y-mundo1.5{ { $n } }
              }
             w*ymundo
                 w
      }{ $total ->
        [few]   ção{ "\U01F600" ->
                *[1] { $n }
                        w{ "a" }{ -t7(g: 1) }{ 4 }
              }*y1.5:عربيx
        [21] :-1.5
                 w{ $g }
        *[one] { { 7 } }{ $n ->
                *[21] { $n }{ $g }

                        w日本  =olá
              }{ -t6(g: 3) }
        [m] { m9 }{ "" ->
                *[zero] mundo日本mundox

                      w{ -t6(nome: "a\U01F600\"") }

                          wmundo
              }
      }
m36 = { -t1 }
     wعربي日本[x]日本ção  
m37 = عربي:
    .a = :1.5mundo-x
              woláolámundo
            w
    .b = { "" }
m38 = olá  a.b=
          w
m39 = { m19.a }{ "\u00e9\\" }
m40 = { $n }
       w日本={ $n }
    .b = { -t3(n: 0, nome: "a\\") }
           w
m41 = { 1 ->
        [many] { $falta ->
                [one] a.b{ m12 }{ -t4(n: 4, nome: "") }{ $nome }
                [1000000] { "\"a" }{ m32 }  [x]	{ $nome }
                [2] { $n }
                *[21] x==عربي    #
                         w
              }
              w#a.b  
        [f] olámundoعربيa.b:mundo1.5
               w
        *[1] { m2 }
        [5] { $n ->
                *[two] [x]

                     w1.5{ $n }
                [m] { -nada() }olá-	{ $n }عربيção
                [one] =={ $n }{ m4 }
                [f] { 3 }{ 2 }
                         w
              }{ -t7 }  =-:->x
      }->ção->1.5mundo->{ -t1 }
m42 =
    wção:{ $n }
    .a = { $g }
    .b = { $total ->
            *[one] { 3 }
          }{ 2 ->
            [1] a.bعربيolá
            [f] x{ $total }{ "" }ção
            *[other] { $n }->
          }{ -nada(nome: "\U01F600\"") }
m43 = olá[x]
      w  =çãoa.b{ $nome ->
        [2] { -t7.a ->
                [zero] { -t0() }{ -t0 }1.5	[x]{ $n }
                [two] { $n }->	:{ m11 }
                [2]   a.b={ -t6 }{ m24.b }
                     w
                *[1] عربيعربي
                [many] { m56 }

                      w{ $nome }=a.b1.5
              }
        *[two] :a.ba.b{ $falta ->
                *[zero]   x#عربيx#
              }
      }
m44 = 日本a.bção[x]日本
m45 =
    w{ 1 ->
        *[2] { $n }
              w
      }{ 5 ->
        *[one] { m59.a }
        [0]   1.5->
                w->عربي{ "\U01F600a" }

              w#عربي[x]
        [1] oláa.bmundo:  olá
        [5] { $n }-mundo
        [21] mundo	:عربي
      }{ $n }#
         w
    .a = { $g ->
            [21] çãoção=
                   w{ $g }#日本
            *[1] çãoção	:عربي=={ 6 }
          }{ m50 }
              w#عربي{ $total ->
            [few] 	日本[x]	
            [other] { { m40.a } }
            *[1000000] :
                     w
          }
              w
m46 =
    w={ $falta ->
        *[2] ->
        [two] mundomundo*y=*y  ={ -t3(n: "\u00e9\"\"") }
        [other] -
        [0] { $n ->
                [f] 日本[x]
                [m] { -t0(nome: "ção", n: "ção") }
                       wolá#a.b{ $n }
                *[two] x  
              }
        [21] { $g ->
                [few]   日本->:->mundo
                *[1] { $n }
                [two] { $n }-عربي日本{ 3 }
              }{ 2 ->
                [0] 	olá:عربيx
                       w{ m17 }{ $n }
                [2] { -t0 }{ "a\U01F600ção" }
                          w{ $n }
                *[1]   
                      wmundo->olá
              }{ $g }
      }{ $n }
      w
    .a = { $n }=
         w{ $n }
    .b = #->oláعربيolá
m47 = { $n }{ $n }{ $n }
m48 = çãoa.bmundo{ "" }	  mundo
m49 = { $n }عربي->	
m50 = { $nome ->
        *[2] *y	{ m7.a }=#-
        [other] ->->
                w{ "" }
      }{ $falta ->
        [many] { { { $falta } } }{ $total ->
                *[21] 日本	
                [zero] { $g }
              }{ $total }{ "\U01F600ção" }
        *[f] :->1.5ção={ $n ->
                *[2] 日本عربي:
                      w{ $n }*y[x]{ $n }
                [one] 日本a.b{ $n }{ $n }
              }
      }
    .a = 1.5
    .b = عربيa.b日本
            w{ -t2(g: 2, nome: "") }
m51 = 	ção*ya.bmundo
m52 = *y日本a.b
     w{ $n }:{ $falta ->
        [other] { 9 }
        *[one] { $total ->
                [5] عربيa.b日本x
                [other] { m11 }عربيmundomundo=	a.b
                *[m] ::
                [zero] 1.51.5={ 1 }
                     w  ->
              }

                 w{ 2 ->
                [0] ção{ $n }-
                [f] #:x
                *[many] ção
                [1000000] mundoعربي-1.5{ m22.a }عربي
              }
        [0] *ya.bعربي{ 1.0 ->
                [few] { $nome }{ m54 }{ $total }
                       w
                [1000000] { -t2 }*y1.5日本={ -t6 }

                     w
                [many] ->
                [m] [x]a.b{ -t3 }{ m34 }
                *[21] xolá{ $n }{ $n }
                          w{ m59 }
              }

                 w日本1.5*y
        [21] { "" }ção{ "" }olá
      }
m53 = 	a.b#
    .a = { $n ->
            [1] { -t1 }#xعربي{ $n }{ -t4 }
            [two] { $n }ção*y->ção#
                 w
            [2] { $falta }
                   w    
                      w{ $g }  :-
                 w
            *[one] { $n }
            [other] x:{ -t7 }{ $falta }日本*y
          }çãoعربي=
              w
m54 = { -t3.a ->
        *[two] mundo#ção[x]
        [zero] { $nome }عربي日本{ -t3.b ->
                [one] :::x  
                [5] { $falta }
                *[21] { { $n } }=ção  	a.b{ $nome }
                [f] 日本[x]
                [few] { $n }
                      wxmundo-
              }x##
        [1000000] olá:x

             w	1.5عربي:oláa.b

              w
      }{ $n }mundo#{ -t2() }
    .a = #{ $g ->
            [zero] { m41 }
            [one] { m34 }{ $falta }
            [m] { { m35.b } }
                      w={ -t4(g: 3, caso: 3) }
                 w
            *[f] { $n }
          }{ $falta ->
            *[one] :xolá{ $falta }
            [2]   { $nome }
          }{ $total ->
            [1000000] { $n }
                   w{ "\\" }
                      w:çãoolá
            *[other] { $n }-  
          }
m55 =
    w{ $nome }日本mundo  

         w*y
    .b = { -t0(caso: 5, g: 2) }-  1.5
m56 = 	{ $falta ->
        *[one] عربيعربي	

             w
        [2] { $falta ->
                [f] :{ $nome }
                [5] عربي{ $n }=:{ -t3 }
                        w
                *[few] { m7 }

                          w*y:
              }a.b*y#	->->
      }mundo->->
m57 = oláعربي{ $n }
m58 =
    w1.5	
m59 = { "\"" }
       w
    .a = *yção
           w
