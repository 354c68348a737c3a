<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnswerCheck</name>
    <message>
        <source>Type the %1 and press Enter.</source>
        <translation>Digite o %1 e aperte Enter.</translation>
    </message>
    <message>
        <source>The %1 may only have the digits 0 to 9; %2 is not a digit.</source>
        <translation>%1: só são permitidos os algarismos de 0 a 9; %2 não é um algarismo.</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>quociente</translation>
    </message>
    <message>
        <source>product</source>
        <translation>produto</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>the %1 has %2 digits, not %3</source>
        <translation>o %1 tem %2 algarismos, não %3</translation>
    </message>
    <message>
        <source>one digit of the %1 is wrong</source>
        <translation>um algarismo do %1 está errado</translation>
    </message>
    <message>
        <source>%1 digits of the %2 are wrong</source>
        <translation>%1 algarismos do %2 estão errados</translation>
    </message>
    <message>
        <source>a remainder must be less than the divisor %1</source>
        <translation>um resto precisa ser menor que o divisor %1</translation>
    </message>
    <message>
        <source>the remainder is wrong</source>
        <translation>o resto está errado</translation>
    </message>
</context>
<context>
    <name>Bitmap</name>
    <message>
        <source>Cannot create a picture of %1 pixels: a size cannot be negative</source>
        <translation>Não é possível criar uma imagem de %1 pixels: um tamanho não pode ser negativo</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: this program makes no side longer than %2 pixels</source>
        <translation>Não é possível criar uma imagem de %1 pixels: este programa não faz nenhum lado maior que %2 pixels</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: this program makes pictures of at most %2 pixels</source>
        <translation>Não é possível criar uma imagem de %1 pixels: este programa faz imagens de no máximo %2 pixels</translation>
    </message>
    <message>
        <source>Cannot create a picture of %1 pixels: not enough memory</source>
        <translation>Não é possível criar uma imagem de %1 pixels: memória insuficiente</translation>
    </message>
</context>
<context>
    <name>BoxFace</name>
    <message>
        <source>The box of the digit %1 for the multiplier %2 cannot be drawn: %1 x %2 leaves the range of 32-bit numbers</source>
        <translation>A casa do algarismo %1 para o multiplicador %2 não pode ser desenhada: %1 × %2 sai do intervalo dos números de 32 bits</translation>
    </message>
</context>
<context>
    <name>CheckedInt</name>
    <message>
        <source>Division by zero</source>
        <translation>Divisão por zero</translation>
    </message>
    <message>
        <source>These rod measures are too large to draw: a position or size leaves the range of 32-bit numbers</source>
        <translation>Estas medidas das barras são grandes demais para desenhar: uma posição ou um tamanho sai do intervalo dos números de 32 bits</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; não é um número inteiro válido</translation>
    </message>
</context>
<context>
    <name>CupsLibrary</name>
    <message>
        <source>Printer selected is not valid
The print service&apos;s library %1 cannot be loaded: %2</source>
        <translation>A impressora escolhida não é válida
A biblioteca %1 do serviço de impressão não pode ser carregada: %2</translation>
    </message>
    <message>
        <source>it has no function %1</source>
        <translation>falta a ela a função %1</translation>
    </message>
</context>
<context>
    <name>DigitString</name>
    <message>
        <source>a space</source>
        <translation>um espaço</translation>
    </message>
</context>
<context>
    <name>Division</name>
    <message>
        <source>Type the %1: 1 to %2 digits.</source>
        <translation>%1: digite de 1 a %2 algarismos.</translation>
    </message>
    <message>
        <source>The %1 has a sign %2; type its digits only, as the rulers divide whole numbers without signs.</source>
        <translation>%1: tire o sinal %2 e digite só os algarismos, porque as réguas dividem números inteiros sem sinal.</translation>
    </message>
    <message>
        <source>The %1 may only have the digits 0 to 9; %2 is not a digit.</source>
        <translation>%1: só são permitidos os algarismos de 0 a 9; %2 não é um algarismo.</translation>
    </message>
    <message>
        <source>The %1 has %2 digits; at most %3 are taken.</source>
        <translation>%1: você digitou %2 algarismos; são aceitos no máximo %3.</translation>
    </message>
    <message>
        <source>%1 / %2 = %3 remainder %4</source>
        <translation>%1 ÷ %2 = %3 resto %4</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>The divisor is 0; no number can be divided by 0.</source>
        <translation>O divisor é 0; nenhum número pode ser dividido por 0.</translation>
    </message>
    <message>
        <source>Write the division as NUMBER/DIVISOR, for example 8563/4.</source>
        <translation>Escreva a divisão como NÚMERO/DIVISOR, por exemplo 8563/4.</translation>
    </message>
</context>
<context>
    <name>DivisionSteps</name>
    <message>
        <source>ruler %1</source>
        <translation>régua %1</translation>
    </message>
    <message>
        <source>Divided by 1, the quotient is the number itself and the remainder 0. </source>
        <translation>Dividido por 1, o quociente é o próprio número e o resto é 0. </translation>
    </message>
    <message>
        <source>the remainder ruler</source>
        <translation>a régua do resto</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>escreva %1</translation>
    </message>
    <message>
        <source>0 is a leading zero, not written</source>
        <translation>0 é um zero à esquerda, não se escreve</translation>
    </message>
    <message>
        <source>%1, box %2, row %3: %4, the mark leads to row %5 of %6</source>
        <translation>%1, casa %2, linha %3: %4, a marca leva à linha %5 de %6</translation>
    </message>
    <message>
        <source>Remainder ruler, box %1, row %2: the remainder is %2. </source>
        <translation>Régua do resto, casa %1, linha %2: o resto é %2. </translation>
    </message>
    <message>
        <source>Read the rods of %1 in box %2: %2 x %1 = %3</source>
        <translation>Leia as barras de %1 na casa %2: %2 × %1 = %3</translation>
    </message>
    <message>
        <source>once</source>
        <translation>uma vez</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 vezes</translation>
    </message>
    <message>
        <source>%1 goes into %2 %3: write %4; %2 - %5 = %6</source>
        <translation>%1 cabe %3 em %2: escreva %4; %2 - %5 = %6</translation>
    </message>
    <message>
        <source>, bring down %1</source>
        <translation>, abaixe o %1</translation>
    </message>
    <message>
        <source>The last difference is the remainder. </source>
        <translation>A última diferença é o resto. </translation>
    </message>
</context>
<context>
    <name>Documentation</name>
    <message>
        <source>Usage: dorvelle [--export FILE [OPTION...]]
       dorvelle --multiply NUMBERxMULTIPLIER [--export FILE [OPTION...]]
       dorvelle --divide NUMBER/DIVISOR [--export FILE [OPTION...]]
       dorvelle --sheets FILE.pdf|FILE.svg [OPTION...]
       dorvelle --worksheet FILE.pdf [OPTION...]</source>
        <translation>Uso: dorvelle [--export ARQUIVO [OPÇÃO...]]
     dorvelle --multiply NÚMEROxMULTIPLICADOR [--export ARQUIVO [OPÇÃO...]]
     dorvelle --divide NÚMERO/DIVISOR [--export ARQUIVO [OPÇÃO...]]
     dorvelle --sheets ARQUIVO.pdf|ARQUIVO.svg [OPÇÃO...]
     dorvelle --worksheet ARQUIVO.pdf [OPÇÃO...]</translation>
    </message>
    <message>
        <source>Draws Dorvelle&apos;s multiplying rods. Without arguments, opens the main window.</source>
        <translation>Desenha as barras de multiplicar de Dorvelle. Sem argumentos, abre a janela principal.</translation>
    </message>
    <message>
        <source>Qt&apos;s own standard arguments, such as a style or the session a session manager
gives, are left to Qt: the window takes them and the other uses ignore them.</source>
        <translation>Os argumentos padrão do Qt, como um estilo ou a sessão que um gerenciador de sessões
atribui, ficam com o Qt: a janela os usa e os outros usos os ignoram.</translation>
    </message>
    <message>
        <source>0 when done, 1 when standard output cannot be written, 2 when the arguments are wrong or the file cannot be written.</source>
        <translation>0 quando terminado, 1 quando a saída padrão não pode ser escrita, 2 quando os argumentos estão errados ou o arquivo não pode ser escrito.</translation>
    </message>
    <message>
        <source>Exit status: </source>
        <translation>Código de saída: </translation>
    </message>
</context>
<context>
    <name>Multiplication</name>
    <message>
        <source>Type a number to multiply: 1 to %1 digits.</source>
        <translation>Digite um número para multiplicar: de 1 a %1 algarismos.</translation>
    </message>
    <message>
        <source>The number may only have the digits 0 to 9; %1 is not a digit.</source>
        <translation>O número só pode ter os algarismos de 0 a 9; %1 não é um algarismo.</translation>
    </message>
    <message>
        <source>The number has %1 digits; the rods take at most %2.</source>
        <translation>O número tem %1 algarismos; as barras aceitam no máximo %2.</translation>
    </message>
    <message>
        <source>Type a multiplier: a digit 1 to 9, or several digits.</source>
        <translation>Digite um multiplicador: um algarismo de 1 a 9, ou vários algarismos.</translation>
    </message>
    <message>
        <source>The multiplier may only have the digits 0 to 9; %1 is not a digit.</source>
        <translation>O multiplicador só pode ter os algarismos de 0 a 9; %1 não é um algarismo.</translation>
    </message>
    <message>
        <source>The multiplier has %1 digits; at most %2 are taken.</source>
        <translation>O multiplicador tem %1 algarismos; são aceitos no máximo %2.</translation>
    </message>
    <message>
        <source>The multiplier is 0; it must be 1 or more.</source>
        <translation>O multiplicador é 0; ele precisa ser 1 ou mais.</translation>
    </message>
    <message>
        <source>Write the multiplication as NUMBERxMULTIPLIER, for example 8563x4.</source>
        <translation>Escreva a multiplicação como NÚMEROxMULTIPLICADOR, por exemplo 8563x4.</translation>
    </message>
</context>
<context>
    <name>MultiplicationSteps</name>
    <message>
        <source>the index rod</source>
        <translation>a barra índice</translation>
    </message>
    <message>
        <source>rod %1</source>
        <translation>barra %1</translation>
    </message>
    <message>
        <source>Add the partial products: %1 x %2 = %3</source>
        <translation>Some os produtos parciais: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>the rods have no box for 0; write 0. </source>
        <translation>as barras não têm casa para o 0; escreva 0. </translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, linha %2</translation>
    </message>
    <message>
        <source>, carry row %1</source>
        <translation>, linha do vai-um %1</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>escreva %1</translation>
    </message>
    <message>
        <source>%1 is a leading zero, not written</source>
        <translation>%1 é um zero à esquerda, não se escreve</translation>
    </message>
    <message>
        <source>, carry to row %1 of %2</source>
        <translation>, vai %1 para a linha %2</translation>
    </message>
    <message>
        <source>nothing more to write</source>
        <translation>nada mais a escrever</translation>
    </message>
    <message>
        <source>Index rod, row %1: carry %2, %3. </source>
        <translation>Barra índice, linha %1: vai %2, %3. </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>write FILE without opening a window:
  FILE.png  the picture &quot;Draw it&quot; makes, pixel for pixel
  FILE.svg  the same picture as vectors
  FILE.pdf  the page &quot;Print full rod set&quot; prints</source>
        <translation>escreve ARQUIVO sem abrir nenhuma janela:
  ARQUIVO.png  a imagem que &quot;Desenhar&quot; faz, pixel por pixel
  ARQUIVO.svg  a mesma imagem em vetores
  ARQUIVO.pdf  a página que &quot;Imprimir o jogo completo&quot; imprime</translation>
    </message>
    <message>
        <source>%1 to %2 pixels (default %3)</source>
        <translation>de %1 a %2 pixels (padrão %3)</translation>
    </message>
    <message>
        <source>%1 to %2 points, 0 for the automatic size (default %3);
with --sheets up to %4 points</source>
        <translation>de %1 a %2 pontos, 0 para o tamanho automático (padrão %3);
com --sheets até %4 pontos</translation>
    </message>
    <message>
        <source>all rods, or the rod for the digit TEXT (default all)</source>
        <translation>todas as barras, ou a barra do algarismo TEXT (padrão all)</translation>
    </message>
    <message>
        <source>all boxes, or the box for the index TEXT (default all)</source>
        <translation>todas as casas, ou a casa do índice TEXT (padrão all)</translation>
    </message>
    <message>
        <source>A4 (the default), Letter, Legal or A3 with margins of 0.25 in,
or WxH@DPI: a printable area of exactly W x H dots at DPI dots
per inch, without margins; DPI from 1 to %1, what printers
print, and W and H at most %2 inches at DPI</source>
        <translation>A4 (o padrão), Letter, Legal ou A3 com margens de 0,25 pol.,
ou LxA@DPI: uma área de impressão de exatamente L x A pontos a
DPI pontos por polegada, sem margens; DPI de 1 a %1, o que as
impressoras imprimem, e L e A no máximo %2 polegadas a DPI</translation>
    </message>
    <message>
        <source>turn the page; with --sheets or --worksheet, the paper</source>
        <translation>gira a página; com --sheets ou --worksheet, o papel</translation>
    </message>
    <message>
        <source>multiplying, the multiplying rods (the default), or
dividing, the dividing rulers, always whole; with --sheets
also both, a set of each</source>
        <translation>multiplying, as barras de multiplicar (o padrão), ou
dividing, as réguas de dividir, sempre completas; com --sheets
também both, um jogo de cada</translation>
    </message>
    <message>
        <source>with --export FILE.png or FILE.svg: the rods laid out for
NUMBER (1 to 40 digits), the reading path for each digit of
MULTIPLIER marked, and the product written under them; takes
--rod-width (%1 to %2) and --unit-height (%3 to %4);
without --export: prints NUMBER x MULTIPLIER = PRODUCT</source>
        <translation>com --export ARQUIVO.png ou ARQUIVO.svg: as barras dispostas para
NÚMERO (1 a 40 algarismos), o caminho de leitura de cada algarismo
do MULTIPLICADOR marcado e o produto escrito embaixo; aceita
--rod-width (%1 a %2) e --unit-height (%3 a %4);
sem --export: escreve NÚMERO x MULTIPLICADOR = PRODUTO</translation>
    </message>
    <message>
        <source>with --export FILE.png or FILE.svg: the dividing rulers laid
out for NUMBER with the path marked, or for a longer DIVISOR
its multiplying rods and the long division; takes the same
--rod-width and --unit-height as --multiply; without --export:
prints NUMBER / DIVISOR = QUOTIENT remainder R, read off the
dividing rulers for a DIVISOR of one digit, by long division
with the multiplying rods for a longer one (each 1 to 40 digits)</source>
        <translation>com --export ARQUIVO.png ou ARQUIVO.svg: as réguas de dividir
dispostas para NÚMERO com o caminho marcado, ou para um DIVISOR mais
longo suas barras de multiplicar e a divisão pelo método longo;
aceita os mesmos --rod-width e --unit-height que --multiply; sem
--export: escreve NÚMERO ÷ DIVISOR = QUOCIENTE resto R, lido nas
réguas de dividir para um DIVISOR de um algarismo, pelo método longo
com as barras de multiplicar para um mais longo (cada um de 1 a 40
algarismos)</translation>
    </message>
    <message>
        <source>a set to cut out, at true size on sheets of paper, with cut
marks, a footer and a 50 mm scale bar on every sheet:
  FILE.pdf  every sheet, one page each, to print at 100 %
  FILE.svg  for a laser cutter: one file per sheet (FILE-1.svg,
            FILE-2.svg, ...; one sheet keeps FILE.svg) in three
            layers: &quot;Cut&quot;, the strip outlines in the cut colour;
            &quot;Score&quot;, every line in blue; &quot;Engrave&quot;, the filled
            areas in black</source>
        <translation>um jogo para recortar, em tamanho real em folhas de papel, com
marcas de corte, um rodapé e uma barra de escala de 50 mm em cada
folha:
  ARQUIVO.pdf  todas as folhas, uma por página, para imprimir a 100 %
  ARQUIVO.svg  para uma cortadora a laser: um arquivo por folha
               (ARQUIVO-1.svg, ARQUIVO-2.svg, ...; uma folha só fica
               ARQUIVO.svg) em três camadas: &quot;Cut&quot;, os contornos das
               tiras na cor de corte; &quot;Score&quot;, cada linha em azul;
               &quot;Engrave&quot;, as áreas preenchidas em preto</translation>
    </message>
    <message>
        <source>instead of --sheets: one small piece, a 50 mm square with
the settings written in it and one index rod, at the options&apos;
size and kerf, to check the scale and the kerf before a class
set is cut; takes the options of --sheets but the contents</source>
        <translation>em vez de --sheets: uma pequena peça, um quadrado de 50 mm com as
configurações escritas dentro e uma barra índice, no tamanho e na
largura de corte das opções, para conferir a escala e a largura de
corte antes de cortar o jogo de uma turma; aceita as opções de
--sheets menos o conteúdo</translation>
    </message>
    <message>
        <source>problems to work with the rods, for writing by hand: a name
and date line, the problems numbered, and the kind, sizes and
seed in the footer of every page; takes --paper and --landscape
as --sheets does</source>
        <translation>exercícios para fazer com as barras, para escrever à mão: uma linha
para nome e data, os exercícios numerados, e o tipo, os tamanhos e a
semente no rodapé de cada página; aceita --paper e --landscape como
--sheets</translation>
    </message>
    <message>
        <source>the language of the windows and of every text for this run:
de, es, fr, it, nl or pt_BR, or en for English (default: the
system&apos;s language)</source>
        <translation>o idioma das janelas e de todos os textos nesta execução:
de, es, fr, it, nl ou pt_BR, ou en para inglês (padrão: o
idioma do sistema)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>mostra este texto</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>mostra a versão do programa</translation>
    </message>
    <message>
        <source>For a PNG or an SVG, the main window&apos;s settings:</source>
        <translation>Para um PNG ou um SVG, as configurações da janela principal:</translation>
    </message>
    <message>
        <source>For a PDF, the page:</source>
        <translation>Para um PDF, a página:</translation>
    </message>
    <message>
        <source>For any of the three:</source>
        <translation>Para qualquer um dos três:</translation>
    </message>
    <message>
        <source>With --sheets:</source>
        <translation>Com --sheets:</translation>
    </message>
    <message>
        <source>With --worksheet:</source>
        <translation>Com --worksheet:</translation>
    </message>
</context>
<context>
    <name>PageSetup</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>--page must be %1 or WxH@DPI, not &apos;%2&apos;</source>
        <translation>--page precisa ser %1 ou LxA@DPI, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--page %1: the resolution must be at least 1 dot per inch</source>
        <translation>--page %1: a resolução precisa ser de pelo menos 1 ponto por polegada</translation>
    </message>
    <message>
        <source>--page %1: a printer prints at most %2 dots per inch</source>
        <translation>--page %1: uma impressora imprime no máximo %2 pontos por polegada</translation>
    </message>
    <message>
        <source>--page %1: a page can be at most %2 inches wide and high</source>
        <translation>--page %1: uma página pode ter no máximo %2 polegadas de largura e de altura</translation>
    </message>
    <message>
        <source>--page %1: the rods need a printable area of at least 78 x 47 dots</source>
        <translation>--page %1: as barras precisam de uma área de impressão de pelo menos 78 x 47 pontos</translation>
    </message>
    <message>
        <source>--page %1: a PDF page cannot be exactly %2 dots at %3 dpi; the nearest sizes are %4</source>
        <translation>--page %1: uma página PDF não pode ter exatamente %2 pontos a %3 dpi; os tamanhos mais próximos são %4</translation>
    </message>
    <message>
        <source>--page %1: no PDF page has this printable area</source>
        <translation>--page %1: nenhuma página PDF tem esta área de impressão</translation>
    </message>
</context>
<context>
    <name>PdfPage</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>A impressora escolhida não é válida</translation>
    </message>
    <message>
        <source>The PDF page could not be completed</source>
        <translation>Não foi possível concluir a página PDF</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: a size cannot be negative</source>
        <translation>A imagem teria %1 pixels: um tamanho não pode ser negativo</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: it is empty</source>
        <translation>A imagem teria %1 pixels: ela está vazia</translation>
    </message>
    <message>
        <source>The picture would be %1 pixels: it is too large</source>
        <translation>A imagem teria %1 pixels: ela é grande demais</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels: a PNG file can be at most %3 pixels wide and %3 high</source>
        <translation>A imagem teria %1 x %2 pixels: um arquivo PNG pode ter no máximo %3 pixels de largura e %3 de altura</translation>
    </message>
    <message>
        <source>the PNG encoder refused the picture</source>
        <translation>o codificador PNG recusou a imagem</translation>
    </message>
    <message>
        <source>the drawing cannot begin</source>
        <translation>o desenho não pode começar</translation>
    </message>
    <message>
        <source>Cannot write %1: the name must end in .png, .svg or .pdf</source>
        <translation>Não é possível escrever %1: o nome precisa terminar em .png, .svg ou .pdf</translation>
    </message>
</context>
<context>
    <name>PracticeSettings</name>
    <message>
        <source>what the problems ask</source>
        <translation>o que os exercícios pedem</translation>
    </message>
    <message>
        <source>the digits of the number multiplied or divided</source>
        <translation>os algarismos do número multiplicado ou dividido</translation>
    </message>
    <message>
        <source>the digits of the multiplier (one digit: 2 to 9), or of the divisor, at most 3</source>
        <translation>os algarismos do multiplicador (um algarismo: 2 a 9), ou do divisor, no máximo 3</translation>
    </message>
    <message>
        <source>the problems on a worksheet</source>
        <translation>os exercícios de uma folha</translation>
    </message>
    <message>
        <source>the series of problems: the same seed and sizes give the same problems</source>
        <translation>a série de exercícios: a mesma semente e os mesmos tamanhos dão os mesmos exercícios</translation>
    </message>
    <message>
        <source>where the answers go (on pages after the problems, in FILE-key.pdf, or nowhere)</source>
        <translation>onde ficam as respostas (em páginas depois dos exercícios, em ARQUIVO-key.pdf, ou em lugar nenhum)</translation>
    </message>
    <message>
        <source>the worksheet&apos;s paper: A4, Letter, Legal, A3 or WxHmm</source>
        <translation>o papel da folha de exercícios: A4, Letter, Legal, A3 ou LxAmm</translation>
    </message>
    <message>
        <source>turn the paper</source>
        <translation>gira o papel</translation>
    </message>
    <message>
        <source>the rods on the screen, or hidden for a set on the desk</source>
        <translation>as barras na tela, ou escondidas para um jogo sobre a mesa</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>(default %1)</source>
        <translation>(padrão %1)</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>precisa ser um número inteiro de %1 a %2, não &quot;%3&quot;</translation>
    </message>
    <message>
        <source>must be %1, not &apos;%2&apos;</source>
        <translation>precisa ser %1, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>must be a whole number from %1 to %2, not %3</source>
        <translation>precisa ser um número inteiro de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>must be 1 to %1 for a divisor, not %2</source>
        <translation>precisa ser de 1 a %1 para um divisor, não %2</translation>
    </message>
    <message>
        <source>must be at least the divisor&apos;s %1 digits, not %2, so that the quotient is not 0</source>
        <translation>precisa ter pelo menos os %1 algarismos do divisor, não %2, para que o quociente não seja 0</translation>
    </message>
    <message>
        <source>must be at most %1: there are no more different problems of these sizes, not %2</source>
        <translation>precisa ser no máximo %1: não há mais exercícios diferentes desses tamanhos, não %2</translation>
    </message>
    <message>
        <source>Multiplication of %1-digit numbers by %2-digit multipliers</source>
        <translation>Multiplicação de números de %1 algarismos por multiplicadores de %2 algarismos</translation>
    </message>
    <message>
        <source>Division of %1-digit numbers by %2-digit divisors</source>
        <translation>Divisão de números de %1 algarismos por divisores de %2 algarismos</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, semente %2</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1 x %2</source>
        <translation>Barras de multiplicar de Dorvelle - %1 x %2</translation>
    </message>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1 / %2</source>
        <translation>Barras de multiplicar de Dorvelle - %1 ÷ %2</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>Não há nenhuma impressora padrão escolhida no momento</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The print service cannot be reached: %1</source>
        <translation>Não é possível acessar o serviço de impressão: %1</translation>
    </message>
    <message>
        <source>Printer selected is not valid
%1</source>
        <translation>A impressora escolhida não é válida
%1</translation>
    </message>
    <message>
        <source>The print service at %1 cannot be reached.</source>
        <translation>Não é possível acessar o serviço de impressão em %1.</translation>
    </message>
    <message>
        <source>The page was not printed on %1
%2</source>
        <translation>A página não foi impressa em %1
%2</translation>
    </message>
</context>
<context>
    <name>RodParts</name>
    <message>
        <source>The box of the digit %1 for the multiplier %2 cannot be drawn: the row its triangle points at, %3, leaves the range of 32-bit positions</source>
        <translation>A casa do algarismo %1 para o multiplicador %2 não pode ser desenhada: a linha para onde aponta seu triângulo, %3, sai do intervalo das posições de 32 bits</translation>
    </message>
</context>
<context>
    <name>RodPrinting</name>
    <message>
        <source>Printer selected is not valid</source>
        <translation>A impressora escolhida não é válida</translation>
    </message>
</context>
<context>
    <name>RodReading</name>
    <message>
        <source>A reading takes one multiplier digit, 0 to 9.</source>
        <translation>Uma leitura usa um só algarismo do multiplicador, de 0 a 9.</translation>
    </message>
    <message>
        <source>The rods are made for the digits 0 to 9 only.</source>
        <translation>As barras são feitas só para os algarismos de 0 a 9.</translation>
    </message>
</context>
<context>
    <name>SheetDigits</name>
    <message>
        <source>digits a person can read, %1 mm high</source>
        <translation>algarismos legíveis de %1 mm de altura</translation>
    </message>
    <message>
        <source>A unit height of %1 mm is too small for %2; the smallest that works is %3 mm</source>
        <translation>Uma altura de linha de %1 mm é pequena demais para %2; a menor que serve é %3 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide leaves too narrow columns for %2; the narrowest that works is %3 mm</source>
        <translation>Uma barra de %1 mm de largura deixa colunas estreitas demais para %2; a mais estreita que serve tem %3 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide with a unit height of %2 mm has no room for %3; give a font size</source>
        <translation>Uma barra de %1 mm de largura com altura de linha de %2 mm não tem espaço para %3; informe um tamanho de fonte</translation>
    </message>
</context>
<context>
    <name>SheetFiles</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
</context>
<context>
    <name>SheetPainter</name>
    <message>
        <source>%1 mm: measure it to check the scale</source>
        <translation>%1 mm: meça para conferir a escala</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <comment>the scale&apos;s length, where its sentence does not fit</comment>
        <translation>%1 mm</translation>
    </message>
</context>
<context>
    <name>SheetPdf</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1</source>
        <translation>Barras de multiplicar de Dorvelle - %1</translation>
    </message>
    <message>
        <source>A PDF page cannot have this paper</source>
        <translation>Uma página PDF não pode ter este papel</translation>
    </message>
    <message>
        <source>The PDF cannot begin</source>
        <translation>O PDF não pode começar</translation>
    </message>
    <message>
        <source>The PDF cannot take another page</source>
        <translation>O PDF não aceita mais uma página</translation>
    </message>
    <message>
        <source>The PDF of the sheets could not be completed</source>
        <translation>Não foi possível concluir o PDF das folhas</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>A4 (the default), Letter, Legal, A3 or WxHmm, e.g. 300x200mm</source>
        <translation>A4 (o padrão), Letter, Legal, A3 ou LxAmm, p. ex. 300x200mm</translation>
    </message>
    <message>
        <source>turn the paper</source>
        <translation>gira o papel</translation>
    </message>
    <message>
        <source>the margins (default %1)</source>
        <translation>as margens (padrão %1)</translation>
    </message>
    <message>
        <source>the width of each strip (default %1)</source>
        <translation>a largura de cada tira (padrão %1)</translation>
    </message>
    <message>
        <source>the height of one unit row (default %1); a rod has 46 rows,
a dividing ruler 45, and must fit the sheet whole</source>
        <translation>a altura de uma linha (padrão %1); uma barra tem 46 linhas,
uma régua de dividir 45, e precisa caber inteira na folha</translation>
    </message>
    <message>
        <source>the digits&apos; size, 1 to %3 points; 0 picks it from the unit
height (default %1)</source>
        <translation>o tamanho dos algarismos, de 1 a %3 pontos; 0 escolhe pela altura
da linha (padrão %1)</translation>
    </message>
    <message>
        <source>N complete sets, %2 to %3 (default %1)</source>
        <translation>N jogos completos, de %2 a %3 (padrão %1)</translation>
    </message>
    <message>
        <source>instead of --sets: for each digit as many rods as the most it
appears in one of the numbers, and one index rod (for the
dividing set its divisor and remainder rulers)</source>
        <translation>em vez de --sets: para cada algarismo tantas barras quantas vezes
ele aparece no máximo em um dos números, e uma barra índice (para o
jogo de dividir suas réguas do divisor e do resto)</translation>
    </message>
    <message>
        <source>one more copy of every rod</source>
        <translation>mais uma cópia de cada barra</translation>
    </message>
    <message>
        <source>multiplying (the default), dividing or both</source>
        <translation>multiplying (o padrão), dividing ou both</translation>
    </message>
    <message>
        <source>with --sets: each set starts on a sheet of its own</source>
        <translation>com --sets: cada jogo começa numa folha própria</translation>
    </message>
    <message>
        <source>the space between strips (default %1); 0: the strips abut
and neighbours share one cut, spaced by the kerf</source>
        <translation>o espaço entre as tiras (padrão %1); 0: as tiras se encostam e as
vizinhas dividem um corte, afastadas pela largura de corte</translation>
    </message>
    <message>
        <source>thin lines round every strip instead of marks at its corners</source>
        <translation>linhas finas em volta de cada tira em vez de marcas nos cantos</translation>
    </message>
    <message>
        <source>the cut outlines&apos; colour in an SVG (default %1)</source>
        <translation>a cor dos contornos de corte num SVG (padrão %1)</translation>
    </message>
    <message>
        <source>the laser&apos;s kerf: an SVG&apos;s cut outlines grow by half of it,
so that every strip comes out at its true size (default %1);
less than the gutter</source>
        <translation>a largura de corte do laser: os contornos de corte de um SVG
crescem a metade dela, para que cada tira saia no tamanho real
(padrão %1); menor que o espaçamento</translation>
    </message>
    <message>
        <source>in an SVG, digits, triangles and wedges as filled areas to
engrave (fill, the default) or as outlines to score (lines)</source>
        <translation>num SVG, algarismos, triângulos e cunhas como áreas preenchidas para
gravar (fill, o padrão) ou como contornos para marcar (lines)</translation>
    </message>
    <message>
        <source>The %1 must be from %2 to %3 mm, not %4</source>
        <translation>%1: de %2 a %3 mm, não %4</translation>
    </message>
    <message>
        <source>The paper must be %1 or WIDTHxHEIGHTmm, not &quot;%2&quot;</source>
        <translation>O papel precisa ser %1 ou LARGURAxALTURAmm, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>paper&apos;s width</source>
        <translation>Largura do papel</translation>
    </message>
    <message>
        <source>paper&apos;s height</source>
        <translation>Altura do papel</translation>
    </message>
    <message>
        <source>The cut colour must be #RRGGBB, not &quot;%1&quot;</source>
        <translation>A cor de corte precisa ser #RRGGBB, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The engraving must be fill or lines, not &apos;%1&apos;</source>
        <translation>A gravação precisa ser fill ou lines, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Give at least one number</source>
        <translation>Informe pelo menos um número</translation>
    </message>
    <message>
        <source>Give at most %1 numbers, not %2</source>
        <translation>Informe no máximo %1 números, não %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of the digits 0 to 9</source>
        <translation>&quot;%1&quot; não é um número com os algarismos de 0 a 9</translation>
    </message>
    <message>
        <source>A number has at most %1 digits, not %2</source>
        <translation>Um número tem no máximo %1 algarismos, não %2</translation>
    </message>
    <message>
        <source>The number of sets must be from %1 to %2, not %3</source>
        <translation>O número de jogos precisa ir de %1 a %2, não %3</translation>
    </message>
    <message>
        <source>rod width</source>
        <translation>Largura da barra</translation>
    </message>
    <message>
        <source>unit height</source>
        <translation>Altura da linha</translation>
    </message>
    <message>
        <source>The font size must be from %1 (automatic) to %2 points, not %3</source>
        <translation>O tamanho da fonte precisa ir de %1 (automático) a %2 pontos, não %3</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>Margem</translation>
    </message>
    <message>
        <source>gutter</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>kerf</source>
        <translation>Largura de corte</translation>
    </message>
</context>
<context>
    <name>SheetSvg</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1, %2</source>
        <translation>Barras de multiplicar de Dorvelle - %1, %2</translation>
    </message>
    <message>
        <source>Made by Dorvelle&apos;s Multiplying Rods for a laser cutter: %1; rod width %2 mm; unit height %3 mm; kerf %4 mm; cut colour %5; engraving %6; sheet %7 of %8; paper %9 (%10 x %11 mm)</source>
        <translation>Feito com as barras de multiplicar de Dorvelle para uma cortadora a laser: %1; largura da barra %2 mm; altura da linha %3 mm; largura de corte %4 mm; cor de corte %5; gravação %6; folha %7 de %8; papel %9 (%10 x %11 mm)</translation>
    </message>
    <message>
        <source>filled</source>
        <translation>preenchida</translation>
    </message>
    <message>
        <source>as lines only</source>
        <translation>só com linhas</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 paisagem</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>no display could be opened for the window (--export needs none)</source>
        <translation>não foi possível abrir nenhuma tela para a janela (--export não precisa de nenhuma)</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Ocorreu um erro desconhecido</translation>
    </message>
</context>
<context>
    <name>TArguments</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor depois de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 foi dado mais de uma vez</translation>
    </message>
    <message>
        <source>--language must be a language code such as de or pt_BR, not &apos;%1&apos;</source>
        <translation>--language precisa ser um código de idioma como de ou pt_BR, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--set must be multiplying, dividing or both, not &apos;%1&apos;</source>
        <translation>--set precisa ser multiplying, dividing ou both, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 não se aplica a %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 e %2 não podem ser dados juntos</translation>
    </message>
    <message>
        <source>%1 needs a command; see --help</source>
        <translation>%1 precisa de um comando; veja --help</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>the commands an option needs</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the commands an option needs</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 needs %2; see --help</source>
        <translation>%1 precisa de %2; veja --help</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>um link simbólico</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 %2, not a regular file; it is left as it is</source>
        <translation>%1 %2, não é um arquivo comum; ele fica como está</translation>
    </message>
    <message>
        <source>it leads to</source>
        <translation>ele leva a</translation>
    </message>
    <message>
        <source>it is</source>
        <translation>é</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder where only a file&apos;s owner may replace it; it is left as it is</source>
        <translation>ele pertence a outro usuário numa pasta onde só o dono de um arquivo pode substituí-lo; ele fica como está</translation>
    </message>
    <message>
        <source>it is marked as a file that cannot be changed (immutable or append-only); it is left as it is</source>
        <translation>ele está marcado como um arquivo que não pode ser alterado (imutável ou só de acréscimo); ele fica como está</translation>
    </message>
    <message>
        <source>it changed while it was being written</source>
        <translation>ele mudou enquanto era escrito</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>--%1 must be a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>--%1 precisa ser um número inteiro de %2 a %3, não &quot;%4&quot;</translation>
    </message>
    <message>
        <source>No font with the digits 0 to 9 is installed, so the rods cannot be written; install one (such as Liberation Sans) and try again</source>
        <translation>Nenhuma fonte com os algarismos de 0 a 9 está instalada, então as barras não podem ser escritas; instale uma (como Liberation Sans) e tente de novo</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Não é possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>--export %1: the file name must end in .png, .svg or .pdf</source>
        <translation>--export %1: o nome do arquivo precisa terminar em .png, .svg ou .pdf</translation>
    </message>
    <message>
        <source>--%1 does not apply to a PDF: the printed page takes its measures from the page</source>
        <translation>--%1 não se aplica a um PDF: a página impressa tira suas medidas da página</translation>
    </message>
    <message>
        <source>--%1 applies only to a PDF</source>
        <translation>--%1 só se aplica a um PDF</translation>
    </message>
    <message>
        <source>--set both applies only to --sheets: an export holds one set</source>
        <translation>--set both só se aplica a --sheets: uma exportação contém um só jogo</translation>
    </message>
    <message>
        <source>--%1 does not apply to the dividing set: it is always drawn whole</source>
        <translation>--%1 não se aplica ao jogo de dividir: ele é sempre desenhado inteiro</translation>
    </message>
    <message>
        <source>%1 writes a PNG or an SVG, not a PDF</source>
        <translation>%1 escreve um PNG ou um SVG, não um PDF</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
</context>
<context>
    <name>TDivideDialog</name>
    <message>
        <source>Divide a number</source>
        <translation>Dividir um número</translation>
    </message>
    <message>
        <source>division</source>
        <translation>divisão</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>divisor</translation>
    </message>
    <message>
        <source>&amp;Divisor:</source>
        <translation>&amp;Divisor:</translation>
    </message>
</context>
<context>
    <name>TFileSet</name>
    <message>
        <source>%1 was written, the other files are left as they were</source>
        <translation>%1 foi escrito, os outros arquivos ficam como estavam</translation>
    </message>
    <message>
        <source>%1 and %2 were written, the other files are left as they were</source>
        <translation>%1 e %2 foram escritos, os outros arquivos ficam como estavam</translation>
    </message>
    <message>
        <source>%1 to %2 were written, the other files are left as they were</source>
        <translation>De %1 a %2 foram escritos, os outros arquivos ficam como estavam</translation>
    </message>
    <message>
        <source>Cannot remove %1: it changed while the new files were being written</source>
        <translation>Não é possível apagar %1: ele mudou enquanto os novos arquivos eram escritos</translation>
    </message>
    <message>
        <source>Every new file is written, but %1 cannot be removed: %2</source>
        <translation>Todos os novos arquivos foram escritos, mas %1 não pode ser apagado: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: it leads to the same file as %2</source>
        <translation>Não é possível escrever %1: ele leva ao mesmo arquivo que %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Full set of rods</source>
        <translation>Jogo completo de barras</translation>
    </message>
    <message>
        <source>Box %1 of every rod</source>
        <translation>Casa %1 de cada barra</translation>
    </message>
    <message>
        <source>Every box of rod %1</source>
        <translation>Todas as casas da barra %1</translation>
    </message>
    <message>
        <source>Box %1 of rod %2</source>
        <translation>Casa %1 da barra %2</translation>
    </message>
    <message>
        <source>%1, rod width %2, unit height %3</source>
        <translation>%1, largura da barra %2, altura da linha %3</translation>
    </message>
    <message>
        <source>To use Dorvelle&apos;s Rods to multiply, print a set of rods on havy paper and cut them into </source>
        <translation>Para multiplicar com as barras de Dorvelle, imprima um jogo de barras em papel grosso e recorte-o em </translation>
    </message>
    <message>
        <source>separate strips. </source>
        <translation>tiras separadas. </translation>
    </message>
    <message>
        <source>Here&apos;s an example of how to multiply 8563 by 4.  First, arrange the Index, 8,5,6 and 3 </source>
        <translation>Veja um exemplo de como multiplicar 8563 por 4. Primeiro, coloque a barra índice e as barras 8, 5, 6 e 3 </translation>
    </message>
    <message>
        <source>rods from left to right. </source>
        <translation>da esquerda para a direita. </translation>
    </message>
    <message>
        <source>Now, starting at the right-most rod, the &quot;3&quot; rod,  move down to the &quot;4&apos; row </source>
        <translation>Agora, começando pela barra mais à direita, a barra &quot;3&quot;, desça até a linha &quot;4&quot; </translation>
    </message>
    <message>
        <source>(indicated by the index rod).  The topmost number at this intersection point is &quot;2&quot; </source>
        <translation>(indicada pela barra índice). O número de cima nesse cruzamento é &quot;2&quot; </translation>
    </message>
    <message>
        <source>and is the rightmost number in the answer.  Now starting with this position, simply </source>
        <translation>e é o algarismo mais à direita da resposta. A partir dessa posição, basta </translation>
    </message>
    <message>
        <source>follow the &quot;arrows&quot; to the left to produce the answer,  34252.</source>
        <translation>seguir as &quot;setas&quot; para a esquerda para obter a resposta, 34252.</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Salvar imagem como...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Print preview...</source>
        <translation>Visualizar impressão...</translation>
    </message>
    <message>
        <source>Multiply a number...</source>
        <translation>Multiplicar um número...</translation>
    </message>
    <message>
        <source>Draw division set</source>
        <translation>Desenhar o jogo de dividir</translation>
    </message>
    <message>
        <source>Print division set...</source>
        <translation>Imprimir o jogo de dividir...</translation>
    </message>
    <message>
        <source>Divide a number...</source>
        <translation>Dividir um número...</translation>
    </message>
    <message>
        <source>Make a set...</source>
        <translation>Montar um jogo...</translation>
    </message>
    <message>
        <source>Practise...</source>
        <translation>Praticar...</translation>
    </message>
    <message>
        <source>How to use the rods</source>
        <translation>Como usar as barras</translation>
    </message>
    <message>
        <source>How to read the sample</source>
        <translation>Como ler o exemplo</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Total rod size is %1 X %2</source>
        <translation>Tamanho total de uma barra: %1 X %2</translation>
    </message>
    <message>
        <source>There is no picture to save yet: press &quot;Draw it&quot; first</source>
        <translation>Ainda não há imagem para salvar: clique primeiro em &quot;Desenhar&quot;</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF page with a full set (*.pdf)</source>
        <translation>Página PDF com um jogo completo (*.pdf)</translation>
    </message>
    <message>
        <source>Full dividing set, rod width %1, unit height %2</source>
        <translation>Jogo de dividir completo, largura da barra %1, altura da linha %2</translation>
    </message>
    <message>
        <source>Usage sample: %1 x %2 = %3, rod width %4, unit height %5</source>
        <translation>Exemplo: %1 × %2 = %3, largura da barra %4, altura da linha %5</translation>
    </message>
</context>
<context>
    <name>TForm1Description</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods</source>
        <translation>Barras de multiplicar de Dorvelle</translation>
    </message>
    <message>
        <source>Font size (0=Auto)</source>
        <translation>Tamanho da fonte (0=auto)</translation>
    </message>
    <message>
        <source>Rod Size (pixels)</source>
        <translation>Tamanho da barra (pixels)</translation>
    </message>
    <message>
        <source>Rod Width</source>
        <translation>Largura da barra</translation>
    </message>
    <message>
        <source>Unit Box Height</source>
        <translation>Altura da casa</translation>
    </message>
    <message>
        <source>Draw it</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>Print full rod set</source>
        <translation>Imprimir o jogo completo</translation>
    </message>
    <message>
        <source>Background Info</source>
        <translation>Um pouco de história</translation>
    </message>
    <message>
        <source>Usage sample</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Digit (which rod)</source>
        <translation>Algarismo (qual barra)</translation>
    </message>
    <message>
        <source>Single  rod for #</source>
        <translation>Uma só barra para #</translation>
    </message>
    <message>
        <source>All rods (0-9)</source>
        <translation>Todas as barras (0-9)</translation>
    </message>
    <message>
        <source>Index (vertical position)</source>
        <translation>Índice (posição vertical)</translation>
    </message>
    <message>
        <source>Single box for #</source>
        <translation>Uma só casa para #</translation>
    </message>
    <message>
        <source>All boxes (1-9)</source>
        <translation>Todas as casas (1-9)</translation>
    </message>
</context>
<context>
    <name>TInfoForm</name>
    <message>
        <source>History of the rods</source>
        <translation>História das barras</translation>
    </message>
    <message>
        <source>Rods for multiplication, for division and even for the extraction of square roots</source>
        <translation>Barras para multiplicação, para divisão e até para a extração de raízes quadradas</translation>
    </message>
    <message>
        <source>were described in a book published in 1617 by the inventor of logarithms, one of</source>
        <translation>foram descritas num livro publicado em 1617 pelo inventor dos logaritmos, um dos</translation>
    </message>
    <message>
        <source>several devices he made to take the labour out of multiplying and dividing. The</source>
        <translation>vários instrumentos que ele criou para tirar o trabalho pesado de multiplicar e dividir. As</translation>
    </message>
    <message>
        <source>rods stayed in use for a long time afterwards, and became a favourite way of</source>
        <translation>barras continuaram em uso por muito tempo depois e se tornaram uma forma querida de</translation>
    </message>
    <message>
        <source>showing school pupils how multiplication works.</source>
        <translation>mostrar aos alunos como funciona a multiplicação.</translation>
    </message>
    <message>
        <source>At the end of the 1800s two Frenchmen, a civil engineer and a mathematician,</source>
        <translation>No fim do século XIX, dois franceses, um engenheiro civil e um matemático,</translation>
    </message>
    <message>
        <source>improved on those rods. Their set of rulers allows both multiplication and</source>
        <translation>aperfeiçoaram essas barras. O jogo de réguas deles permite tanto a multiplicação como</translation>
    </message>
    <message>
        <source>division without adding up the digits in the parallelograms of the older rods:</source>
        <translation>a divisão sem somar os algarismos nos paralelogramos das barras antigas:</translation>
    </message>
    <message>
        <source>the answer is read straight off the rulers, one digit per rod.</source>
        <translation>a resposta é lida direto nas réguas, um algarismo por barra.</translation>
    </message>
    <message>
        <source>The current implementation handles only multiplication.</source>
        <translation>A versão atual só faz multiplicação.</translation>
    </message>
    <message>
        <source>BACKGROUND</source>
        <translation>HISTÓRIA</translation>
    </message>
</context>
<context>
    <name>TInfoFormDescription</name>
    <message>
        <source>Dorvelle&apos;s Rods</source>
        <translation>Barras de Dorvelle</translation>
    </message>
</context>
<context>
    <name>TLessonView</name>
    <message>
        <source>Lesson</source>
        <translation>Aula</translation>
    </message>
</context>
<context>
    <name>TMultiplyDialog</name>
    <message>
        <source>Multiply a number</source>
        <translation>Multiplicar um número</translation>
    </message>
    <message>
        <source>multiplication</source>
        <translation>multiplicação</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>multiplicador</translation>
    </message>
    <message>
        <source>&amp;Multiplier:</source>
        <translation>&amp;Multiplicador:</translation>
    </message>
</context>
<context>
    <name>TPracticeWindow</name>
    <message>
        <source>the %1, digit %2 from the right</source>
        <translation>o %1, algarismo %2 a partir da direita</translation>
    </message>
    <message>
        <source>one digit missing on the left</source>
        <translation>falta um algarismo à esquerda</translation>
    </message>
    <message>
        <source>%1 digits missing on the left</source>
        <translation>faltam %1 algarismos à esquerda</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Prática</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Show the r&amp;ods</source>
        <translation>Mostrar as &amp;barras</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semente</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Começar</translation>
    </message>
    <message>
        <source>A new series of problems from this seed</source>
        <translation>Uma nova série de exercícios a partir desta semente</translation>
    </message>
    <message>
        <source>Ne&amp;w seed</source>
        <translation>No&amp;va semente</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Rods</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>&amp;Remainder:</source>
        <translation>&amp;Resto:</translation>
    </message>
    <message>
        <source>Remainder</source>
        <translation>Resto</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>Con&amp;ferir</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Tally</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>T&amp;entar de novo</translation>
    </message>
    <message>
        <source>Ne&amp;xt problem</source>
        <translation>Pró&amp;ximo exercício</translation>
    </message>
    <message>
        <source>M&amp;ake a worksheet...</source>
        <translation>Mont&amp;ar uma folha de exercícios...</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Digits of the &amp;number:</source>
        <translation>Algarismos do &amp;número:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;emente:</translation>
    </message>
    <message>
        <source>Digits of the &amp;divisor:</source>
        <translation>Algarismos do &amp;divisor:</translation>
    </message>
    <message>
        <source>Digits of the &amp;multiplier:</source>
        <translation>Algarismos do &amp;multiplicador:</translation>
    </message>
    <message>
        <source>&amp;Quotient:</source>
        <translation>&amp;Quociente:</translation>
    </message>
    <message>
        <source>&amp;Product:</source>
        <translation>&amp;Produto:</translation>
    </message>
    <message>
        <source>Quotient</source>
        <translation>Quociente</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>No problems: %1 %2.</source>
        <translation>Nenhum exercício: %1 %2.</translation>
    </message>
    <message>
        <source>Problem %1: %2 =</source>
        <translation>Exercício %1: %2 =</translation>
    </message>
    <message>
        <source>The rods for %1</source>
        <translation>As barras para %1</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Certo!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Correto!</translation>
    </message>
    <message>
        <source>Good reading!</source>
        <translation>Boa leitura!</translation>
    </message>
    <message>
        <source>Excellent!</source>
        <translation>Excelente!</translation>
    </message>
    <message>
        <source>Right: %1 of %2</source>
        <translation>Certas: %1 de %2</translation>
    </message>
    <message>
        <source> remainder </source>
        <translation> resto </translation>
    </message>
    <message>
        <source>the remainder %1</source>
        <translation>o resto %1</translation>
    </message>
    <message>
        <source>Your answer, wrong: %1</source>
        <translation>Sua resposta, errada: %1</translation>
    </message>
    <message>
        <source>Not yet: %1. The reading from the first wrong digit is below; step through it, then try again or go on.</source>
        <translation>Ainda não: %1. A leitura a partir do primeiro algarismo errado está abaixo; percorra passo a passo e depois tente de novo ou siga em frente.</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Passo %1 de %2: %3</translation>
    </message>
    <message>
        <source>The whole reading: %1</source>
        <translation>A leitura inteira: %1</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Página inteira</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Largura da página</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Configurar página...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
</context>
<context>
    <name>TSheetArguments</name>
    <message>
        <source>--%1 must be millimetres like 5.5 (at most two places after the point), not &apos;%2&apos;</source>
        <translation>--%1 precisa ser em milímetros como 5.5 ou 5,5 (no máximo duas casas decimais), não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 must be a whole number, not &apos;%2&apos;</source>
        <translation>--%1 precisa ser um número inteiro, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Sheets are written with --sheets FILE; see --help</source>
        <translation>As folhas são escritas com --sheets ARQUIVO; veja --help</translation>
    </message>
    <message>
        <source>--%1 %2: the file name must end in .pdf or .svg</source>
        <translation>--%1 %2: o nome do arquivo precisa terminar em .pdf ou .svg</translation>
    </message>
    <message>
        <source>--%1 applies only to an SVG: a PDF has no cut outlines</source>
        <translation>--%1 só se aplica a um SVG: um PDF não tem contornos de corte</translation>
    </message>
    <message>
        <source>%1 is not given and its default, %2, does not fit: %3</source>
        <translation>%1 não foi dado e seu padrão, %2, não serve: %3</translation>
    </message>
</context>
<context>
    <name>TSheetFiles</name>
    <message>
        <source>%1 has the name of a sheet but was not written by this program; it is left as it is</source>
        <translation>%1 tem o nome de uma folha mas não foi escrito por este programa; ele fica como está</translation>
    </message>
    <message>
        <source>%1 have the names of sheets but were not written by this program; they are left as they are</source>
        <translation>%1 têm os nomes de folhas mas não foram escritos por este programa; eles ficam como estão</translation>
    </message>
</context>
<context>
    <name>TSheetLayout</name>
    <message>
        <source>Multiplying set</source>
        <translation>Jogo de multiplicar</translation>
    </message>
    <message>
        <source>Dividing set</source>
        <translation>Jogo de dividir</translation>
    </message>
    <message>
        <source>Multiplying and dividing sets</source>
        <translation>Jogos de multiplicar e de dividir</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>, one extra copy</source>
        <translation>, uma cópia a mais</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Rod %1</source>
        <translation>Barra %1</translation>
    </message>
    <message>
        <source>Divisor ruler</source>
        <translation>Régua do divisor</translation>
    </message>
    <message>
        <source>Ruler %1</source>
        <translation>Régua %1</translation>
    </message>
    <message>
        <source>Remainder ruler</source>
        <translation>Régua do resto</translation>
    </message>
    <message>
        <source>Margins of %1 mm leave too little of a %2 x %3 mm sheet</source>
        <translation>Margens de %1 mm deixam muito pouco de uma folha de %2 x %3 mm</translation>
    </message>
    <message>
        <source>Cut marks need a gutter of at least %1 mm; choose a wider gutter, cut lines or a gutter of 0 to share the cuts</source>
        <translation>As marcas de corte precisam de um espaçamento de pelo menos %1 mm; escolha um espaçamento maior, linhas de corte ou um espaçamento de 0 para dividir os cortes</translation>
    </message>
    <message>
        <source>Cut lines need a gutter of at least %1 mm, or a gutter of 0 to share the cuts</source>
        <translation>As linhas de corte precisam de um espaçamento de pelo menos %1 mm, ou de um espaçamento de 0 para dividir os cortes</translation>
    </message>
    <message>
        <source>A kerf of %1 mm makes the cut outlines of neighbouring strips touch across a gutter of %2 mm; the largest kerf that fits is %3 mm, or a gutter of 0 shares the cuts</source>
        <translation>Uma largura de corte de %1 mm faz os contornos de tiras vizinhas se tocarem num espaçamento de %2 mm; a maior largura de corte que cabe é %3 mm, ou um espaçamento de 0 divide os cortes</translation>
    </message>
    <message>
        <source>A kerf of %1 mm grows the cut outlines out of the printable area; the largest kerf that fits is %2 mm</source>
        <translation>Uma largura de corte de %1 mm faz os contornos de corte saírem da área de impressão; a maior largura de corte que cabe é %2 mm</translation>
    </message>
    <message>
        <source>A rod %1 mm wide does not fit the %2 mm across the sheet; the widest that fits is %3 mm</source>
        <translation>Uma barra de %1 mm de largura não cabe nos %2 mm da largura da folha; a mais larga que cabe tem %3 mm</translation>
    </message>
    <message>
        <source>A rod of %1 rows %2 mm high does not fit the %3 mm the sheet leaves; the largest unit height that fits is %4 mm</source>
        <translation>Uma barra de %1 linhas de %2 mm de altura não cabe nos %3 mm que a folha deixa; a maior altura de linha que cabe é %4 mm</translation>
    </message>
    <message>
        <source>No rod fits the %1 mm the sheet leaves: a rod of %2 rows needs %3 mm at the smallest unit height, %4 mm</source>
        <translation>Nenhuma barra cabe nos %1 mm que a folha deixa: uma barra de %2 linhas precisa de %3 mm na menor altura de linha, %4 mm</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Folha %1 de %2</translation>
    </message>
    <message>
        <source>Print at 100% (actual size)</source>
        <translation>Imprimir a 100 % (tamanho real)</translation>
    </message>
    <message>
        <source>The calibration piece, an index rod and a %1 mm square, does not fit the sheet</source>
        <translation>A peça de calibração, uma barra índice e um quadrado de %1 mm, não cabe na folha</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Jogo %1</translation>
    </message>
    <message>
        <source>Calibration piece</source>
        <translation>Peça de calibração</translation>
    </message>
    <message>
        <source>Square %1 x %1 mm</source>
        <translation>Quadrado de %1 x %1 mm</translation>
    </message>
    <message>
        <source>Rod width %1 mm</source>
        <translation>Largura da barra %1 mm</translation>
    </message>
    <message>
        <source>Unit height %1 mm</source>
        <translation>Altura da linha %1 mm</translation>
    </message>
    <message>
        <source>Kerf %1 mm</source>
        <translation>Largura de corte %1 mm</translation>
    </message>
    <message>
        <source>Gutter %1 mm</source>
        <translation>Espaçamento %1 mm</translation>
    </message>
    <message>
        <source>Cut colour %1</source>
        <translation>Cor de corte %1</translation>
    </message>
    <message>
        <source>%1, 1 copy</source>
        <translation>%1, 1 cópia</translation>
    </message>
    <message>
        <source>%1, %2 copies</source>
        <translation>%1, %2 cópias</translation>
    </message>
</context>
<context>
    <name>TSheetsDialog</name>
    <message>
        <source>Make a set</source>
        <translation>Montar um jogo</translation>
    </message>
    <message>
        <source>Multiplying</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Dividing</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Complete s&amp;ets</source>
        <translation>Jogos comple&amp;tos</translation>
    </message>
    <message>
        <source>Rods for these &amp;numbers</source>
        <translation>Barras para estes &amp;números</translation>
    </message>
    <message>
        <source>C&amp;ontents:</source>
        <translation>C&amp;onteúdo:</translation>
    </message>
    <message>
        <source>One e&amp;xtra copy of every rod</source>
        <translation>Uma cópia e&amp;xtra de cada barra</translation>
    </message>
    <message>
        <source>Each set on a sheet of &amp;its own</source>
        <translation>Cada jogo n&amp;uma folha própria</translation>
    </message>
    <message>
        <source>Rod &amp;width (mm):</source>
        <translation>&amp;Largura da barra (mm):</translation>
    </message>
    <message>
        <source>&amp;Unit height (mm):</source>
        <translation>Altu&amp;ra da linha (mm):</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>&amp;Font size (points):</source>
        <translation>Taman&amp;ho da fonte (pontos):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Custom paper width (mm)</source>
        <translation>Largura do papel personalizado (mm)</translation>
    </message>
    <message>
        <source>Custom paper height (mm)</source>
        <translation>Altura do papel personalizado (mm)</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apel:</translation>
    </message>
    <message>
        <source>&amp;Margins (mm):</source>
        <translation>&amp;Margens (mm):</translation>
    </message>
    <message>
        <source>&amp;Gutter (mm):</source>
        <translation>&amp;Espaçamento (mm):</translation>
    </message>
    <message>
        <source>T&amp;hin cut lines instead of cut marks</source>
        <translation>Linhas de corte &amp;finas em vez de marcas de corte</translation>
    </message>
    <message>
        <source>&amp;Cut colour (SVG):</source>
        <translation>&amp;Cor de corte (SVG):</translation>
    </message>
    <message>
        <source>&amp;Kerf (mm, SVG):</source>
        <translation>Lar&amp;gura de corte (mm, SVG):</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Digits, triangles and wedges as filled areas to engrave, or as outlines to score: the whole sheet as vector work</source>
        <translation>Algarismos, triângulos e cunhas como áreas preenchidas para gravar, ou como contornos para marcar: a folha inteira como trabalho vetorial</translation>
    </message>
    <message>
        <source>Engra&amp;ving (SVG):</source>
        <translation>Gra&amp;vação (SVG):</translation>
    </message>
    <message>
        <source>Preview of the sheets</source>
        <translation>Visualização das folhas</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>Salvar P&amp;DF...</translation>
    </message>
    <message>
        <source>Save &amp;SVG...</source>
        <translation>Salvar &amp;SVG...</translation>
    </message>
    <message>
        <source>Cali&amp;bration piece...</source>
        <translation>Peça de cali&amp;bração...</translation>
    </message>
    <message>
        <source>A 50 mm square with the settings written in it and one index rod, to check the scale and the kerf first</source>
        <translation>Um quadrado de 50 mm com as configurações escritas dentro e uma barra índice, para conferir antes a escala e a largura de corte</translation>
    </message>
    <message>
        <source>Use %1 mm</source>
        <translation>Usar %1 mm</translation>
    </message>
    <message>
        <source>No sheets: a value is refused above.</source>
        <translation>Nenhuma folha: um valor acima foi recusado.</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salvar PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save SVG</source>
        <translation>Salvar SVG</translation>
    </message>
    <message>
        <source>SVG for laser cutters (*.svg)</source>
        <translation>SVG para cortadoras a laser (*.svg)</translation>
    </message>
    <message>
        <source>Save the calibration piece</source>
        <translation>Salvar a peça de calibração</translation>
    </message>
    <message>
        <source>Se&amp;t:</source>
        <translation>&amp;Jogo:</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;isagem</translation>
    </message>
    <message>
        <source>x</source>
        <comment>between the paper&apos;s width and height</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 folha</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 folhas</translation>
    </message>
</context>
<context>
    <name>TStepBar</name>
    <message>
        <source>First</source>
        <translation>Primeiro</translation>
    </message>
    <message>
        <source>The first step (Home)</source>
        <translation>O primeiro passo (Home)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>The step before (Left, Backspace, Page Up)</source>
        <translation>O passo anterior (Esquerda, Backspace, Page Up)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>The next step (Right, Space, Page Down)</source>
        <translation>O próximo passo (Direita, Espaço, Page Down)</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>The last step (End)</source>
        <translation>O último passo (End)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>The whole picture</source>
        <translation>A imagem inteira</translation>
    </message>
</context>
<context>
    <name>TWorkedExampleWindow</name>
    <message>
        <source>Draw</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Apresentar</translation>
    </message>
    <message>
        <source>The lesson, full screen (F5); Escape returns</source>
        <translation>A aula em tela cheia (F5); Esc volta</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <translation>&amp;Número:</translation>
    </message>
    <message>
        <source>Rod &amp;width:</source>
        <translation>&amp;Largura da barra:</translation>
    </message>
    <message>
        <source>Unit &amp;height:</source>
        <translation>&amp;Altura da linha:</translation>
    </message>
    <message>
        <source>Save picture as...</source>
        <translation>Salvar imagem como...</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>More menus</source>
        <translation>Mais menus</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Passo %1 de %2: %3</translation>
    </message>
    <message>
        <source>, step %1 of %2: %3</source>
        <translation>, passo %1 de %2: %3</translation>
    </message>
    <message>
        <source>The whole %1: %2. Next or the Right key steps through it.</source>
        <translation>A %1 inteira: %2. &quot;Próximo&quot; ou a seta para a direita percorre passo a passo.</translation>
    </message>
    <message>
        <source>There is no picture yet: type a number and a %1 and press &quot;Draw&quot;</source>
        <translation>Ainda não há imagem: digite um número e um %1 e clique em &quot;Desenhar&quot;</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Imagem</translation>
    </message>
</context>
<context>
    <name>TWorksheetArguments</name>
    <message>
        <source>--worksheet %1: the file name must end in .pdf</source>
        <translation>--worksheet %1: o nome do arquivo precisa terminar em .pdf</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Make a worksheet</source>
        <translation>Montar uma folha de exercícios</translation>
    </message>
    <message>
        <source>On pages after the problems</source>
        <translation>Em páginas depois dos exercícios</translation>
    </message>
    <message>
        <source>In a separate file, NAME-key.pdf</source>
        <translation>Num arquivo separado, NOME-key.pdf</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Paisagem</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Salvar PDF...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>&amp;Problems:</source>
        <translation>E&amp;xercícios:</translation>
    </message>
    <message>
        <source>Answer &amp;key:</source>
        <translation>&amp;Gabarito:</translation>
    </message>
    <message>
        <source>P&amp;aper:</source>
        <translation>P&amp;apel:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;emente:</translation>
    </message>
    <message>
        <source>The worksheet cannot be made: %1 %2</source>
        <translation>A folha de exercícios não pode ser montada: %1 %2</translation>
    </message>
    <message>
        <source>Save worksheet</source>
        <translation>Salvar folha de exercícios</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Escrito: %1</translation>
    </message>
</context>
<context>
    <name>WorkedMeasures</name>
    <message>
        <source>The rod width must be from %1 to %2.</source>
        <translation>A largura da barra precisa ir de %1 a %2.</translation>
    </message>
    <message>
        <source>The unit height must be from %1 to %2.</source>
        <translation>A altura da linha precisa ir de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Dorvelle&apos;s Multiplying Rods - %1%2</source>
        <translation>Barras de multiplicar de Dorvelle - %1%2</translation>
    </message>
    <message>
        <source>is too small for a problem of these sizes: one needs %1 x %2 mm within margins of %3 mm</source>
        <translation>é pequeno demais para um exercício desses tamanhos: um precisa de %1 x %2 mm dentro de margens de %3 mm</translation>
    </message>
    <message>
        <source>Multiplication with the rods</source>
        <translation>Multiplicação com as barras</translation>
    </message>
    <message>
        <source>Division with the rods</source>
        <translation>Divisão com as barras</translation>
    </message>
    <message>
        <source>Answer key: multiplication with the rods</source>
        <translation>Gabarito: multiplicação com as barras</translation>
    </message>
    <message>
        <source>Answer key: division with the rods</source>
        <translation>Gabarito: divisão com as barras</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>%1 - page %2 of %3</source>
        <translation>%1 - página %2 de %3</translation>
    </message>
    <message>
        <source>remainder</source>
        <translation>resto</translation>
    </message>
    <message>
        <source>The worksheet has no such document</source>
        <translation>A folha de exercícios não tem esse documento</translation>
    </message>
    <message>
        <source>Answer key: </source>
        <translation>Gabarito: </translation>
    </message>
    <message>
        <source>Worksheet: </source>
        <translation>Folha de exercícios: </translation>
    </message>
    <message>
        <source>A PDF page cannot have this paper</source>
        <translation>Uma página PDF não pode ter este papel</translation>
    </message>
    <message>
        <source>The PDF cannot begin</source>
        <translation>O PDF não pode começar</translation>
    </message>
    <message>
        <source>The PDF cannot take another page</source>
        <translation>O PDF não aceita mais uma página</translation>
    </message>
    <message>
        <source>The PDF of the worksheet could not be completed</source>
        <translation>Não foi possível concluir o PDF da folha de exercícios</translation>
    </message>
</context>
<context>
    <name>WorksheetFiles</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
</context>
</TS>
