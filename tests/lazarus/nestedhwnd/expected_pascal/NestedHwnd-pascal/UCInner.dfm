object UCInner: TUCInner
  Left = 0
  Top = 0
  Width = 40
  Height = 30
  Color = $000000FF
end
