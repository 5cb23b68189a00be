object UCSwatch: TUCSwatch
  Left = 0
  Top = 0
  Width = 30
  Height = 30
end
