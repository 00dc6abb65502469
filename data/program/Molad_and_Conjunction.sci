BrellQuarnet Script File
[DateTime]
10/02/2024
21:21:00
0
[Comments]
 0
Molad Tishrei 5785: Wednesday night, 9:21 pm and 13 chalakim.
The astronomical new moon (conjunction) came earlier that day, at 18:49 Universal Time,
with an annular eclipse of the sun over the South Pacific.
The molad is a mean value: the true conjunction may fall hours before or after it.
(You can close this window by double clicking on a text line.)
[DateTime]
10/02/2024
18:49:00
0
[Comments]
 1
The sun and moon now share one ecliptic longitude.
(You can close this window by double clicking on a text line.)
