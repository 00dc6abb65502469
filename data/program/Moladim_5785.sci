BrellQuarnet Script File
[Comments]
 0
The moladim of the year 5785.
Each molad is the mean new moon of the fixed calendar:
29 days, 12 hours and 793 chalakim after the one before it.
Times are Jerusalem mean time.
(You can close this window by double clicking on a text line.)
[DateTime]
10/02/2024
21:21:00
0
[Comments]
 1
Molad Tishrei 5785: Wednesday night, 9:21 pm and 13 chalakim.
(You can close this window by double clicking on a text line.)
[DateTime]
11/01/2024
10:05:00
0
[Comments]
 1
Molad Cheshvan 5785: Friday morning, 10:05 am and 14 chalakim.
(You can close this window by double clicking on a text line.)
[DateTime]
11/30/2024
22:49:00
0
[Comments]
 1
Molad Kislev 5785: Saturday night, 10:49 pm and 15 chalakim.
(You can close this window by double clicking on a text line.)
[DateTime]
12/30/2024
11:33:00
0
[Comments]
 1
Molad Teves 5785: Monday morning, 11:33 am and 16 chalakim.
(You can close this window by double clicking on a text line.)
[Comments]
 0
From one molad to the next: 29 days, 12 hours, 44 minutes and 1 chelek.
(You can close this window by double clicking on a text line.)
