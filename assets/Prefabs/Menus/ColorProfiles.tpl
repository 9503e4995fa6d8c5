# The wardrobe's named colours (its items name them "cas_red" and so on): one profile per child of Profiles, its
# name on the first label, then one swatch group of coloured images,
# each named by the label under it. Read once at start-up, never shown.
object ColorProfiles
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuColorProfiles Profiles=@Profiles
  object Profiles
    component RectTransform anchorMin=0,0 anchorMax=1,1
    object Cas
      component RectTransform anchorMin=0,0.9 anchorMax=1,1
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.15,1
        component UiText text="Cas" fontSize=24
      object Swatches
        component RectTransform anchorMin=0.15,0 anchorMax=1,1
        object White
          component RectTransform anchorMin=0.000,0 anchorMax=0.071,1
          component UiImage color=#F2F2F2FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="White" fontSize=16
        object Black
          component RectTransform anchorMin=0.071,0 anchorMax=0.143,1
          component UiImage color=#1E1F22FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Black" fontSize=16
        object Grey
          component RectTransform anchorMin=0.143,0 anchorMax=0.214,1
          component UiImage color=#7D828AFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Grey" fontSize=16
        object Red
          component RectTransform anchorMin=0.214,0 anchorMax=0.286,1
          component UiImage color=#D63A3AFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Red" fontSize=16
        object Orange
          component RectTransform anchorMin=0.286,0 anchorMax=0.357,1
          component UiImage color=#F28A30FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Orange" fontSize=16
        object Yellow
          component RectTransform anchorMin=0.357,0 anchorMax=0.429,1
          component UiImage color=#F2C230FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Yellow" fontSize=16
        object Green
          component RectTransform anchorMin=0.429,0 anchorMax=0.500,1
          component UiImage color=#4DAA55FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Green" fontSize=16
        object Teal
          component RectTransform anchorMin=0.500,0 anchorMax=0.571,1
          component UiImage color=#2FA8A0FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Teal" fontSize=16
        object Blue
          component RectTransform anchorMin=0.571,0 anchorMax=0.643,1
          component UiImage color=#3F6FD9FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Blue" fontSize=16
        object Navy
          component RectTransform anchorMin=0.643,0 anchorMax=0.714,1
          component UiImage color=#1F2F5AFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Navy" fontSize=16
        object Purple
          component RectTransform anchorMin=0.714,0 anchorMax=0.786,1
          component UiImage color=#8A4DD9FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Purple" fontSize=16
        object Pink
          component RectTransform anchorMin=0.786,0 anchorMax=0.857,1
          component UiImage color=#F27AB8FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Pink" fontSize=16
        object Brown
          component RectTransform anchorMin=0.857,0 anchorMax=0.929,1
          component UiImage color=#7A4E2EFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Brown" fontSize=16
        object Tan
          component RectTransform anchorMin=0.929,0 anchorMax=1.000,1
          component UiImage color=#C9A87AFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Tan" fontSize=16
    object Skin
      component RectTransform anchorMin=0,0.833 anchorMax=1,1.000
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.15,1
        component UiText text="Skin" fontSize=24
      object Swatches
        component RectTransform anchorMin=0.15,0 anchorMax=1,1
        object Pale
          component RectTransform anchorMin=0.000,0 anchorMax=0.083,1
          component UiImage color=#F2D6C2FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Pale" fontSize=16
        object Light
          component RectTransform anchorMin=0.083,0 anchorMax=0.167,1
          component UiImage color=#E8B898FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Light" fontSize=16
        object Tan
          component RectTransform anchorMin=0.167,0 anchorMax=0.250,1
          component UiImage color=#C98E66FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Tan" fontSize=16
        object Brown
          component RectTransform anchorMin=0.250,0 anchorMax=0.333,1
          component UiImage color=#8D5A3BFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Brown" fontSize=16
        object Dark
          component RectTransform anchorMin=0.333,0 anchorMax=0.417,1
          component UiImage color=#5A3824FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Dark" fontSize=16
    object Hair
      component RectTransform anchorMin=0,0.667 anchorMax=1,0.833
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.15,1
        component UiText text="Hair" fontSize=24
      object Swatches
        component RectTransform anchorMin=0.15,0 anchorMax=1,1
        object Blond
          component RectTransform anchorMin=0.000,0 anchorMax=0.083,1
          component UiImage color=#E6C66EFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Blond" fontSize=16
        object Brown
          component RectTransform anchorMin=0.083,0 anchorMax=0.167,1
          component UiImage color=#6B4426FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Brown" fontSize=16
        object Black
          component RectTransform anchorMin=0.167,0 anchorMax=0.250,1
          component UiImage color=#1E1A18FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Black" fontSize=16
        object Red
          component RectTransform anchorMin=0.250,0 anchorMax=0.333,1
          component UiImage color=#A8442AFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Red" fontSize=16
        object Grey
          component RectTransform anchorMin=0.333,0 anchorMax=0.417,1
          component UiImage color=#9A9A9AFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Grey" fontSize=16
        object Blue
          component RectTransform anchorMin=0.417,0 anchorMax=0.500,1
          component UiImage color=#3F7FD9FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Blue" fontSize=16
    object Cloth
      component RectTransform anchorMin=0,0.500 anchorMax=1,0.667
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.15,1
        component UiText text="Cloth" fontSize=24
      object Swatches
        component RectTransform anchorMin=0.15,0 anchorMax=1,1
        object White
          component RectTransform anchorMin=0.000,0 anchorMax=0.083,1
          component UiImage color=#F2F2F2FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="White" fontSize=16
        object Black
          component RectTransform anchorMin=0.083,0 anchorMax=0.167,1
          component UiImage color=#202225FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Black" fontSize=16
        object Grey
          component RectTransform anchorMin=0.167,0 anchorMax=0.250,1
          component UiImage color=#7D828AFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Grey" fontSize=16
        object Red
          component RectTransform anchorMin=0.250,0 anchorMax=0.333,1
          component UiImage color=#D94040FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Red" fontSize=16
        object Blue
          component RectTransform anchorMin=0.333,0 anchorMax=0.417,1
          component UiImage color=#3F6FD9FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Blue" fontSize=16
        object Green
          component RectTransform anchorMin=0.417,0 anchorMax=0.500,1
          component UiImage color=#4DAA55FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Green" fontSize=16
        object Yellow
          component RectTransform anchorMin=0.500,0 anchorMax=0.583,1
          component UiImage color=#F2C230FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Yellow" fontSize=16
        object Orange
          component RectTransform anchorMin=0.583,0 anchorMax=0.667,1
          component UiImage color=#F28A30FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Orange" fontSize=16
        object Purple
          component RectTransform anchorMin=0.667,0 anchorMax=0.750,1
          component UiImage color=#8A4DD9FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Purple" fontSize=16
        object Pink
          component RectTransform anchorMin=0.750,0 anchorMax=0.833,1
          component UiImage color=#F27AB8FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Pink" fontSize=16
        object Navy
          component RectTransform anchorMin=0.833,0 anchorMax=0.917,1
          component UiImage color=#1F2F5AFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Navy" fontSize=16
        object Khaki
          component RectTransform anchorMin=0.917,0 anchorMax=1.000,1
          component UiImage color=#B5A47AFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Khaki" fontSize=16
    object Board
      component RectTransform anchorMin=0,0.333 anchorMax=1,0.500
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.15,1
        component UiText text="Board" fontSize=24
      object Swatches
        component RectTransform anchorMin=0.15,0 anchorMax=1,1
        object Natural
          component RectTransform anchorMin=0.000,0 anchorMax=0.083,1
          component UiImage color=#D9B886FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Natural" fontSize=16
        object Black
          component RectTransform anchorMin=0.083,0 anchorMax=0.167,1
          component UiImage color=#222222FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Black" fontSize=16
        object Red
          component RectTransform anchorMin=0.167,0 anchorMax=0.250,1
          component UiImage color=#C83A3AFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Red" fontSize=16
        object Blue
          component RectTransform anchorMin=0.250,0 anchorMax=0.333,1
          component UiImage color=#2F6BC8FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Blue" fontSize=16
        object Green
          component RectTransform anchorMin=0.333,0 anchorMax=0.417,1
          component UiImage color=#3C9A4AFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Green" fontSize=16
        object Yellow
          component RectTransform anchorMin=0.417,0 anchorMax=0.500,1
          component UiImage color=#E8C02EFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Yellow" fontSize=16
    object Metal
      component RectTransform anchorMin=0,0.167 anchorMax=1,0.333
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.15,1
        component UiText text="Metal" fontSize=24
      object Swatches
        component RectTransform anchorMin=0.15,0 anchorMax=1,1
        object Silver
          component RectTransform anchorMin=0.000,0 anchorMax=0.083,1
          component UiImage color=#C8CCD2FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Silver" fontSize=16
        object Black
          component RectTransform anchorMin=0.083,0 anchorMax=0.167,1
          component UiImage color=#2A2A2EFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Black" fontSize=16
        object Gold
          component RectTransform anchorMin=0.167,0 anchorMax=0.250,1
          component UiImage color=#D4AF37FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Gold" fontSize=16
        object Red
          component RectTransform anchorMin=0.250,0 anchorMax=0.333,1
          component UiImage color=#B83030FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Red" fontSize=16
        object Blue
          component RectTransform anchorMin=0.333,0 anchorMax=0.417,1
          component UiImage color=#3060B8FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Blue" fontSize=16
    object Wheels
      component RectTransform anchorMin=0,0.000 anchorMax=1,0.167
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.15,1
        component UiText text="Wheels" fontSize=24
      object Swatches
        component RectTransform anchorMin=0.15,0 anchorMax=1,1
        object White
          component RectTransform anchorMin=0.000,0 anchorMax=0.083,1
          component UiImage color=#F4F1E8FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="White" fontSize=16
        object Black
          component RectTransform anchorMin=0.083,0 anchorMax=0.167,1
          component UiImage color=#232323FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Black" fontSize=16
        object Red
          component RectTransform anchorMin=0.167,0 anchorMax=0.250,1
          component UiImage color=#D23C3CFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Red" fontSize=16
        object Blue
          component RectTransform anchorMin=0.250,0 anchorMax=0.333,1
          component UiImage color=#3C78D2FF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Blue" fontSize=16
        object Green
          component RectTransform anchorMin=0.333,0 anchorMax=0.417,1
          component UiImage color=#46B45AFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Green" fontSize=16
        object Yellow
          component RectTransform anchorMin=0.417,0 anchorMax=0.500,1
          component UiImage color=#F0C83CFF plain=fill
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,0.3
            component UiText text="Yellow" fontSize=16
